// The text of a written PDF as a reader copies and searches it.
#pragma once

#include <QByteArray>

namespace zyv {

// A CJK font draws some ideographs with the glyph of a look-alike (月 and the
// radical ⽉ share one), and the PDF writer names each glyph by the lowest code
// point that reaches it, so that copied text holds radicals a search never finds.
// Names such glyphs by the characters Japanese text uses, in the documents' text
// maps, byte for byte in place (the document's offsets stay valid).
QByteArray withJapaneseTextMaps(QByteArray pdf);

// The character a text map should give for code point u (u itself when it is fine).
char16_t japaneseTextCode(char16_t u);

} // namespace zyv
