#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "web/page_document.h"

namespace kestro {

// The scripts the web window runs in the page, in a world of their own (the page's scripts can
// neither see nor replace what they use), and what their answers mean.

// Reads the document in one call: the body's outer HTML and every table's rows and cells (inner
// text; inner HTML for cells without text), answered as one JSON text.
[[nodiscard]] QString ReadDocumentScript();

// The document the reading script answered, texts in Windows-1252 with CR LF line breaks;
// nothing when the answer is not what the script gives.
[[nodiscard]] std::optional<PageDocument> DocumentFromAnswer(const QVariant& answer);

// Sets the element named "s" of the document's first form (an INPUT, SELECT or TEXTAREA) to the
// value and submits that form; answers true when it did. The value goes into the script as a
// JSON literal, never as script text.
[[nodiscard]] QString SubmitSearchFormScript(const QString& value);

}  // namespace kestro
