#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/profile_file.h"

namespace kestro {

// The persisted fields of a window described without the window, so that plain code (the chart
// engine's chart files) keeps its texts by the same rules as the windows keep their controls:
// the section is the window's name, each field's key its control's name.
//
// Kinds and their keys:
//   Integer    key = name; the value in decimal                      (a spin box)
//   Text       key = name; the text                                  (an edit box)
//   Choice     key = name; the shown text                            (a combo box)
//   Flag       key = name; "1" or "0"                                (a check box, a radio button)
//   CheckList  "CheckList:" + name + ":" + item text for each item;  "1" or "0"
//   Memo       "Memo:" + name + ":nLines" = the line count, then "Memo:" + name + ":" + n for the
//              lines from 0; a count above the number of keys in the section can only come from a
//              damaged file and is cut down to that number
enum class FieldKind { Integer, Text, Choice, Flag, CheckList, Memo };

struct FormField {
  std::string name;
  FieldKind kind = FieldKind::Text;
  std::string text;                                  // Integer, Text, Choice, Flag
  std::vector<std::pair<std::string, bool>> checks;  // CheckList: item text, checked
  std::vector<std::string> lines;                    // Memo
  bool operator==(const FormField&) const = default;
};

// The two windows that keep their state this way treat a missing key differently.
enum class FormStateRules {
  // A field whose key is missing keeps what it holds (the window's default), whatever its kind:
  // an older or hand-written settings file loads like a first run.
  Options,
  // A missing key gives the kind's default: Integer "1", Text kept, Choice "Entry", Flag and
  // CheckList items "0", Memo no lines.
  ChartCalibration,
};

// Reads one field from the section. An Integer value or a Memo line count that is no integer
// throws DataError ("'<value>' is not a valid integer value") and leaves the field as it was.
void LoadFormField(const ProfileFile& file, std::string_view section, FormField& field,
                   FormStateRules rules);

// Writes one field into the section.
void SaveFormField(ProfileFile& file, std::string_view section, const FormField& field);

}  // namespace kestro
