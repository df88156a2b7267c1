#include "output/PdfText.h"

#include <QList>
#include <QString>

namespace zyv {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Rewrites the four hex digits at pos, when they are one, in place.
void fixCode(QByteArray &pdf, qsizetype pos)
{
    if (pos < 0 || pos + 4 > pdf.size())
        return;
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = hexValue(pdf.at(pos + k));
        if (digit < 0)
            return;
        value = value * 16 + digit;
    }
    const char16_t fixed = japaneseTextCode(char16_t(value));
    if (fixed == value)
        return;
    static const char digits[] = "0123456789ABCDEF";
    for (int k = 0; k < 4; ++k)
        pdf[pos + k] = digits[(fixed >> (12 - 4 * k)) & 0xF];
}

// The hex tokens <....> of one line, as positions of their first digit and lengths.
struct Token
{
    qsizetype at;
    qsizetype length;
    bool inArray;
};

QList<Token> tokensOf(const QByteArray &pdf, qsizetype from, qsizetype to)
{
    QList<Token> tokens;
    bool inArray = false;
    for (qsizetype i = from; i < to; ++i) {
        const char c = pdf.at(i);
        if (c == '[')
            inArray = true;
        else if (c == ']')
            inArray = false;
        else if (c == '<') {
            const qsizetype end = pdf.indexOf('>', i);
            if (end < 0 || end > to)
                break;
            tokens.append({i + 1, end - i - 1, inArray});
            i = end;
        }
    }
    return tokens;
}

void fixSections(QByteArray &pdf, const char *begin, const char *end, bool ranges)
{
    qsizetype at = 0;
    while ((at = pdf.indexOf(begin, at)) >= 0) {
        const qsizetype stop = pdf.indexOf(end, at);
        if (stop < 0)
            return;
        qsizetype line = pdf.indexOf('\n', at);
        while (line >= 0 && line < stop) {
            qsizetype next = pdf.indexOf('\n', line + 1);
            if (next < 0 || next > stop)
                next = stop;
            const QList<Token> tokens = tokensOf(pdf, line + 1, next);
            if (!ranges) {
                // <glyph> <text>
                if (tokens.size() == 2 && tokens.at(1).length == 4)
                    fixCode(pdf, tokens.at(1).at);
            } else if (tokens.size() >= 3) {
                // <first> <last> [<text> ...], or <first> <last> <text> counting up:
                // only a range of one glyph may be renamed.
                const bool single = pdf.mid(tokens.at(0).at, tokens.at(0).length) ==
                                    pdf.mid(tokens.at(1).at, tokens.at(1).length);
                for (qsizetype k = 2; k < tokens.size(); ++k)
                    if (tokens.at(k).length == 4 && (tokens.at(k).inArray || single))
                        fixCode(pdf, tokens.at(k).at);
            }
            line = next;
        }
        at = stop;
    }
}

} // namespace

char16_t japaneseTextCode(char16_t u)
{
    // Kangxi radicals and the CJK radicals supplement: the ideograph they stand for.
    if ((u >= 0x2E80 && u <= 0x2EFF) || (u >= 0x2F00 && u <= 0x2FDF)) {
        const QString ideograph = QString(QChar(u)).normalized(QString::NormalizationForm_KC);
        if (ideograph.size() == 1 && ideograph.at(0).unicode() >= 0x3400)
            return ideograph.at(0).unicode();
        return u;
    }
    switch (u) {
    case 0x0009: // a space
        return 0x0020;
    case 0x2003: // the ideographic space of the titles
        return 0x3000;
    case 0x2027: // the middle dot of lists
        return 0x30FB;
    case 0x301C: // the wave dash shares its glyph with the full-width tilde the texts type
        return 0xFF5E;
    default:
        return u;
    }
}

QByteArray withJapaneseTextMaps(QByteArray pdf)
{
    fixSections(pdf, "beginbfrange", "endbfrange", true);
    fixSections(pdf, "beginbfchar", "endbfchar", false);
    return pdf;
}

} // namespace zyv
