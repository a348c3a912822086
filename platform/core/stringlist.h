// TStrings (abstract, so a control can back it with its widget's content)
// and TStringList (a list in memory).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "object.h"

class TStrings : public TPersistent {
  ORVO_CLASS(TStrings, TPersistent)
 public:
  // ---- What a backing store provides ----
  virtual int Count() const = 0;
  // Raise EStringListError ("List index out of bounds (n)") for an index out
  // of range, negative included.
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s);  // default: Delete + Insert
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // ---- Built on the above ----
  virtual int Add(const std::string& s);
  void Append(const std::string& s) { Add(s); }
  void AddStrings(const TStrings& other);

  std::string Strings(int index) const { return Get(index); }
  void SetStrings(int index, const std::string& s) { Put(index, s); }

  // The first line equal to s (A-Z case ignored), or -1.
  virtual int IndexOf(std::string_view s) const;
  // The text before the first "=" of a line ("" when it has none).
  std::string Names(int index) const;
  // The text after the first "=" of a line.
  std::string ValueFromIndex(int index) const;
  // The index of the first line whose name equals name (A-Z case ignored),
  // or -1.
  int IndexOfName(std::string_view name) const;
  // The value of the first line named name, "" when there is none.
  std::string Values(std::string_view name) const;
  // Replaces that line's value, or appends "name=value"; an empty value
  // deletes the line.
  void SetValues(std::string_view name, const std::string& value);

  // Every line followed by a line feed; setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view text);

  std::vector<std::string> ToVector() const;

  // From another TStrings: replaces every line. From nothing (or an object
  // of another kind) raises EConvertError and changes nothing.
  void Assign(const TPersistent* source) override;

  // Batches changes to the backing store.
  void BeginUpdate();
  void EndUpdate();

 protected:
  static void CheckIndex(int index, int count);
  [[noreturn]] static void IndexError(int index);
  virtual void SetUpdateState(bool updating);
  // A line to read without keeping it, with the index check of Get. A store
  // that holds its lines returns a view of its own; the default copies the
  // line into scratch. Lookups over many lines use it, so they copy nothing.
  virtual std::string_view LineView(int index, std::string& scratch) const;

 private:
  int updateCount_ = 0;
};

class TStringList : public TStrings {
  ORVO_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Get(int index) const override;
  // A sorted list refuses replacement and insertion at a position
  // (EStringListError): its order is its own.
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override { lines_.clear(); }
  int Add(const std::string& s) override;
  int IndexOf(std::string_view s) const override;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  void Sort();

  const std::vector<std::string>& Lines() const { return lines_; }

 protected:
  std::string_view LineView(int index, std::string& scratch) const override;

 private:
  // Binary search of a sorted list; true when found, index = position.
  bool Find(std::string_view s, int& index) const;

  std::vector<std::string> lines_;
  bool sorted_ = false;
};
