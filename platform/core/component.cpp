#include "component.h"

#include <algorithm>
#include <atomic>

#include "published.h"
#include "sysutils.h"

const TClassInfo& TComponent::StaticClass() {
  static const TClassInfo info = ClassDef<TComponent>("TComponent").WithProps({
      Published::String<TComponent>("Name", &TComponent::Name, &TComponent::SetName),
      Published::Integer<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag),
  });
  return info;
}

namespace {
// One sequence for all components: a version is never handed out twice.
std::uint64_t NextNamesVersion() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

TComponent::TComponent(TComponent* owner) : namesVersion_(NextNamesVersion()) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  state_ |= csDestroying;
  // Tell everyone who asked, and forget them, before the owned components go.
  auto notifies = std::move(freeNotifies_);
  freeNotifies_.clear();
  for (TComponent* other : notifies) {
    other->ForgetNotify(this);
    other->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
  }
  if (owner_) {
    owner_->ValidateRename(this, name);
    owner_->Unindex(this);
  }
  name_ = name;
  if (owner_) owner_->Index(this);
}

void TComponent::ValidateRename(TComponent* component, const std::string& newName) const {
  if (newName.empty()) return;
  TComponent* existing = FindComponent(newName);
  if (existing && existing != component) {
    throw EComponentError("A component named " + newName + " already exists");
  }
}

void TComponent::Index(TComponent* component) {
  namesVersion_ = NextNamesVersion();
  if (component->name_.empty()) return;
  if (!byName_) byName_ = std::make_unique<decltype(byName_)::element_type>();
  (*byName_)[component->name_] = component;
}

void TComponent::Unindex(TComponent* component) {
  namesVersion_ = NextNamesVersion();
  if (component->name_.empty() || !byName_) return;
  auto it = byName_->find(component->name_);
  if (it != byName_->end() && it->second == component) byName_->erase(it);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) {
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  }
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  // A language file names components in the order they were created, so
  // the one found last and the few after it are tried first: at 100k
  // components that reads the list in order, where the hash index costs
  // a cache miss or two per lookup. Any component returned is one of ours
  // with that name, which names make unique.
  thread_local const TComponent* lastOwner = nullptr;
  thread_local std::size_t lastIndex = 0;
  constexpr std::size_t kAhead = 4;
  if (lastOwner == this) {
    const std::size_t end = std::min(components_.size(), lastIndex + kAhead);
    for (std::size_t i = lastIndex; i < end; ++i) {
      if (SameText(components_[i]->name_, name)) {
        lastIndex = i;
        return components_[i];
      }
    }
  }
  if (!byName_) return nullptr;
  auto it = byName_->find(name);
  if (it == byName_->end()) return nullptr;
  // Found out of order: the guesses follow it if it sits near the front
  // of the list (a form's first entries) or near the last guess.
  constexpr std::size_t kResync = 64;
  const std::size_t previous = lastOwner == this ? lastIndex : 0;
  lastOwner = this;
  lastIndex = components_.size();  // no guess
  for (const std::size_t from : {std::size_t{0}, previous}) {
    for (std::size_t i = from; i < std::min(components_.size(), from + kResync); ++i) {
      if (components_[i] == it->second) {
        lastIndex = i;
        return it->second;
      }
    }
  }
  return it->second;
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  ValidateRename(component, component->name_);
  components_.push_back(component);
  component->owner_ = this;
  Index(component);
  if (state_ & csDesigning) component->SetDesigning(true);
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->owner_ != this) return;
  Notification(component, TOperation::opRemove);
  Unindex(component);
  // Owned components usually leave from the end: look there first.
  if (!components_.empty() && components_.back() == component) {
    components_.pop_back();
  } else {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
  }
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    RemoveComponent(last);
    delete last;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  ForgetNotify(component);
  component->ForgetNotify(this);
}

void TComponent::ForgetNotify(TComponent* component) {
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component), freeNotifies_.end());
}

void TComponent::SetDesigning(bool designing) {
  SetStateFlag(csDesigning, designing);
  for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::SetLoading(bool loading) { SetStateFlag(csLoading, loading); }

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
  if (on) state_ |= flag;
  else state_ &= ~static_cast<unsigned>(flag);
}

void TComponent::SetParentComponent(TComponent*) {}
void TComponent::Loaded() { SetLoading(false); }
void TComponent::Notification(TComponent*, TOperation) {}
