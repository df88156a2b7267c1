// The text of a written PDF as a reader copies and searches it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

namespace zyv {

// A CJK font draws some ideographs with the glyph of a look-alike (月 and the
// radical ⽉ share one), and the PDF writer names each glyph by the lowest code
// point that reaches it, so that copied text holds radicals a search never finds.
// Names such glyphs by the characters Japanese text uses, in the documents' text
// maps, byte for byte in place (the document's offsets stay valid).
QByteArray withJapaneseTextMaps(QByteArray pdf);

// A text map gives one text for each glyph, and a reader drops a glyph whose text is
// a space (the ideographic space of the titles comes back as an ASCII one); digits
// that the font draws with glyphs of their own have none at all. Marks each text
// object of a page with the text it was drawn from (an ActualText span), which
// readers take instead of the glyphs' texts. runs holds, for each page in order, the
// texts of its text objects in order (textRunsOf); a page whose text objects do not
// match them is left as it is, as is a document this cannot read.
QByteArray withActualText(const QByteArray &pdf, const QList<QStringList> &runs);

// The texts that paint draws, one for each text object a PDF writer writes for it,
// in order, when painted on a page of the given size at 72 dpi.
QStringList textRunsOf(QSize page, const std::function<void(QPainter *)> &paint);

// The texts of the text items a recording holds (QPicture::data()), in order, which
// are the runs textRunsOf gives for its play; nothing when it cannot be read so.
std::optional<QStringList> recordedTextRuns(QByteArrayView picture);

// The character a text map should give for code point u (u itself when it is fine).
char16_t japaneseTextCode(char16_t u);

} // namespace zyv
