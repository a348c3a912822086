// TComponent: ownership, names and lookup by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "object.h"
#include "sysutils.h"

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,     // a stored definition is being applied
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,  // the destructor has started
  csDesigning = 1u << 4,   // placed in a designer, not running
};
using TComponentState = unsigned;

enum class TOperation { opInsert, opRemove };

// A component is created with an owner, which lists it and destroys it with
// itself (the components it owns go last first). Names are identifiers,
// unique among an owner's components without regard to case, and found in
// constant time.
class TComponent : public TPersistent {
  ORVO_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Raises EComponentError when the name is no identifier or is taken.
  virtual void SetName(const std::string& name);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Raises EListError for an index out of range.
  TComponent* Components(int index) const;
  // The index of this component in its owner's list, or -1.
  int ComponentIndex() const;
  // The directly owned component of that name (A-Z case ignored); nullptr
  // for an empty name or none. The owner itself is never found.
  TComponent* FindComponent(std::string_view name) const;
  // Changes whenever FindComponent may answer differently: an owned
  // component inserted, removed or renamed. Never the same for two
  // components, so a value seen once names one state of one owner.
  std::uint64_t NamesVersion() const { return namesVersion_; }

  TComponentState ComponentState() const { return state_; }
  bool HasState(TComponentStateFlag flag) const { return (state_ & flag) != 0; }
  // Puts this component and every component it owns in (or out of) design
  // mode.
  void SetDesigning(bool designing);

  std::int64_t Tag() const { return tag_; }
  void SetTag(std::int64_t tag) { tag_ = tag; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Destroys every owned component, the last first.
  void DestroyComponents();

  // Asks for a Notification(this, opRemove) when `component` is destroyed,
  // and the other way round. Both sides forget each other on destruction.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Stored-definition hooks: a nested definition gives its child a parent
  // through SetParentComponent; Loaded runs once all values and references
  // of the whole definition are in place.
  virtual void SetParentComponent(TComponent* parent);
  virtual void Loaded();
  void SetLoading(bool loading);

 protected:
  // Called when a component this one asked about is destroyed, or when an
  // owned component is inserted or removed.
  virtual void Notification(TComponent* component, TOperation operation);
  void SetStateFlag(TComponentStateFlag flag, bool on);

 private:
  void Unindex(TComponent* component);
  void Index(TComponent* component);
  void ValidateRename(TComponent* component, const std::string& newName) const;
  void ForgetNotify(TComponent* component);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  // A-Z case ignored; made with the first named component owned, since most
  // components (a form's controls) own none.
  std::unique_ptr<std::unordered_map<std::string, TComponent*, TextHash, TextEqual>> byName_;
  std::uint64_t namesVersion_;
  TComponentState state_ = 0;
  std::int64_t tag_ = 0;
  std::vector<TComponent*> freeNotifies_;
};
