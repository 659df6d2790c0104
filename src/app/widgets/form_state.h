#pragma once

#include <filesystem>
#include <string>

#include "common/form_fields.h"

class QWidget;

namespace kestro {

// A window's value-carrying controls kept in an INI file without the window naming them one by
// one: the window's objectName is the section, each control's objectName the key, and the
// controls are visited in creation order (depth first over children(); a control's own inner
// widgets, unnamed widgets and separate windows are not visited). Each control is a field of
// common/form_fields.h, which holds the keys and the rules for missing keys:
//   QSpinBox        Integer
//   QLineEdit       Text
//   QComboBox       Choice; the item equal to the value without regard to case is selected, no
//                   match selects nothing and empties it
//   QCheckBox       Flag; checked exactly when "1"
//   QRadioButton    as QCheckBox
//   QListWidget     CheckList over the items with a check state
//   QPlainTextEdit  Memo; loading replaces the text by the lines read
// Under the chart calibration rules controls with a negative tag are skipped. A control's tag is
// its int dynamic property "tag", 0 when absent.

// Reads every supported control from the file; a missing file or section counts as every key
// missing. A spin-box value or memo line count that is no integer throws DataError
// ("'<value>' is not a valid integer value"); the controls before it are loaded, the rest not.
void LoadFormState(QWidget& window, const std::filesystem::path& iniPath, FormStateRules rules);

// Writes every supported control to the file in one atomic save; keys of other controls,
// comments and other sections stay as they are. Returns an empty text on success, otherwise the
// message of the failed write, for the caller to report or ignore.
[[nodiscard]] std::string SaveFormState(const QWidget& window, const std::filesystem::path& iniPath,
                                        FormStateRules rules);

}  // namespace kestro
