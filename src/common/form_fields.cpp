/*
 * Reads and writes single FormField values in a ProfileFile section, building each kind's keys
 * with the helpers below. Under the Options rules, LoadFormField first asks HasStoredValue and
 * leaves the field untouched when the file lacks it. Otherwise each kind falls back to its own
 * default text. SaveFormField writes every key of the field each time and ignores the result of
 * WriteString.
 */
#include "common/form_fields.h"

#include <algorithm>
#include <optional>

#include "common/data_error.h"
#include "common/number_parse.h"

namespace kestro {
namespace {

[[nodiscard]] const char* Flag(bool on) noexcept {
  return on ? "1" : "0";
}

[[nodiscard]] int ToInteger(const std::string& value) {
  const std::optional<int> number = ParseInt(value);
  // This throws before any field member is assigned, so a bad value leaves the field as it was.
  if (!number) throw DataError("'" + value + "' is not a valid integer value");
  return *number;
}

[[nodiscard]] std::string CheckListKey(const std::string& name, const std::string& item) {
  return "CheckList:" + name + ":" + item;
}

[[nodiscard]] std::string MemoCountKey(const std::string& name) {
  return "Memo:" + name + ":nLines";
}

[[nodiscard]] std::string MemoLineKey(const std::string& name, int line) {
  return "Memo:" + name + ":" + std::to_string(line);
}

// Whether the file holds the field at all; under the options rules a field it lacks keeps what
// it holds.
[[nodiscard]] bool HasStoredValue(const ProfileFile& file, std::string_view section,
                                  const FormField& field) {
  switch (field.kind) {
    case FieldKind::CheckList:
      // One stored item is enough to count the list as present; the items it lacks then load as
      // unchecked.
      return std::any_of(field.checks.begin(), field.checks.end(), [&](const auto& check) {
        return file.Find(section, CheckListKey(field.name, check.first)).has_value();
      });
    case FieldKind::Memo:
      return file.Find(section, MemoCountKey(field.name)).has_value();
    default:
      return file.Find(section, field.name).has_value();
  }
}

}  // namespace

void LoadFormField(const ProfileFile& file, std::string_view section, FormField& field,
                   FormStateRules rules) {
  if (rules == FormStateRules::Options && !HasStoredValue(file, section, field)) return;
  switch (field.kind) {
    case FieldKind::Integer:
      // A missing key reads as "1". The text passes through an int, so the field holds its decimal
      // form.
      field.text = std::to_string(ToInteger(file.ReadString(section, field.name, "1")));
      break;
    case FieldKind::Text:
      // Under either rule, a missing key leaves the text unchanged.
      if (auto value = file.Find(section, field.name)) field.text = std::move(*value);
      break;
    case FieldKind::Choice:
      field.text = file.ReadString(section, field.name, "Entry");
      break;
    case FieldKind::Flag:
      // Any stored value other than exactly "1" loads as "0".
      field.text = file.ReadString(section, field.name, "0") == "1" ? "1" : "0";
      break;
    case FieldKind::CheckList:
      for (auto& [item, checked] : field.checks) {
        checked = file.ReadString(section, CheckListKey(field.name, item), "0") == "1";
      }
      break;
    case FieldKind::Memo: {
      const int stored = ToInteger(file.ReadString(section, MemoCountKey(field.name), "0"));
      // The count is capped at the number of keys in the section; for example, a count of 1000 in
      // a section of 5 keys reads 5 lines. A zero or negative count reads no lines, and a missing
      // line reads as empty.
      const int count = std::min(stored, file.KeyCount(section));
      std::vector<std::string> lines;
      for (int line = 0; line < count; ++line) {
        lines.push_back(file.ReadString(section, MemoLineKey(field.name, line), ""));
      }
      field.lines = std::move(lines);
      break;
    }
  }
}

void SaveFormField(ProfileFile& file, std::string_view section, const FormField& field) {
  switch (field.kind) {
    case FieldKind::Integer:
    case FieldKind::Text:
    case FieldKind::Choice:
      (void)file.WriteString(section, field.name, field.text);
      break;
    case FieldKind::Flag:
      (void)file.WriteString(section, field.name, Flag(field.text == "1"));
      break;
    case FieldKind::CheckList:
      for (const auto& [item, checked] : field.checks) {
        (void)file.WriteString(section, CheckListKey(field.name, item), Flag(checked));
      }
      break;
    case FieldKind::Memo:
      (void)file.WriteString(section, MemoCountKey(field.name), std::to_string(field.lines.size()));
      for (std::size_t line = 0; line < field.lines.size(); ++line) {
        (void)file.WriteString(section, MemoLineKey(field.name, static_cast<int>(line)),
                               field.lines[line]);
      }
      break;
  }
}

}  // namespace kestro
