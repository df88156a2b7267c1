/*
 * Changes what a reader gets when it copies or searches a finished PDF, working directly on the
 * file's bytes. One path overwrites hex digits inside the text maps with as many digits, so
 * nothing moves. The other splits the file into objects by its cross-reference table, wraps the
 * text objects of page contents in spans, and writes the file anew with fresh offsets. The texts
 * for those spans come from painting onto a device that only collects text, or from reading a
 * recorded picture. They are paired with text objects purely by position, so their number and
 * order must match. Whatever cannot be parsed is left as it was.
 */
#include "output/PdfText.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QRegularExpression>
#include <QString>

#include <libdeflate.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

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
    // No hex digit has this value, so fixCode can tell a bad character from a zero.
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
    // Most codes need no renaming; the document is then not written to at all.
    if (fixed == value)
        return;
    static const char digits[] = "0123456789ABCDEF";
    // Exactly four digits replace four, highest first: 2F49 becomes 6708, with shifts of 12, 8, 4
    // and 0 giving 6, 7, 0 and 8. A different length would put every later offset of the document
    // out.
    for (int k = 0; k < 4; ++k)
        pdf[pos + k] = digits[(fixed >> (12 - 4 * k)) & 0xF];
}

// The hex tokens <....> of one line, as positions of their first digit and lengths.
struct Token
{
    qsizetype at;
    qsizetype length;
    // Whether the token stood between [ and ], where a range lists a text for each of its glyphs.
    bool inArray;
};

// Collects positions rather than copies, so that fixCode can write back into the document. Only
// brackets on this line count: the array state starts afresh with each call.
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
            // A token that does not close before the end of the line stops the scan; what was
            // found up to there is still returned.
            const qsizetype end = pdf.indexOf('>', i);
            if (end < 0 || end > to)
                break;
            tokens.append({i + 1, end - i - 1, inArray});
            i = end;
        }
    }
    return tokens;
}

// Walks every section between the two keywords, line by line, starting after the line that holds
// the opening keyword. The edits keep the length, so stop, line and the token positions stay valid
// while the document changes under them.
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
            // The last line may end at the closing keyword instead of a line break. Setting next
            // to stop also ends the loop, since line then equals stop.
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
                // With <0003> <0005> <2F49>, glyph 0004 reads as 2F4A and 0005 as 2F4B; renaming
                // the start to 6708 would turn them into 6709 and 670A. In an array each text
                // belongs to one glyph, so it can change alone. Tokens of other lengths, such as
                // the eight digits of a surrogate pair, are left as they are.
                for (qsizetype k = 2; k < tokens.size(); ++k)
                    if (tokens.at(k).length == 4 && (tokens.at(k).inArray || single))
                        fixCode(pdf, tokens.at(k).at);
            }
            line = next;
        }
        at = stop;
    }
}

// A zlib stream's bytes, or nothing when it is not one. libdeflate needs room
// for all of it at once: the room grows until it fits.
std::optional<QByteArray> inflated(const QByteArray &zlib)
{
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor)
        return std::nullopt;
    QByteArray out;
    // A stream of 1000 bytes is tried with 8064 bytes of room, then 32256, and so on by fours. No
    // try exceeds 256 MiB, so a compressed stream of 32 MiB or more is refused without one.
    for (qsizetype room = zlib.size() * 8 + 64; room <= (qsizetype(1) << 28); room *= 4) {
        out.resize(room);
        size_t size = 0;
        const libdeflate_result result =
            libdeflate_zlib_decompress(decompressor.get(), zlib.constData(), size_t(zlib.size()),
                                       out.data(), size_t(out.size()), &size);
        if (result == LIBDEFLATE_SUCCESS) {
            out.resize(qsizetype(size));
            return out;
        }
        // Only a lack of room is worth another try; damaged data would fail the same way at any
        // size.
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE)
            return std::nullopt;
    }
    return std::nullopt;
}

// A page's content as a zlib stream. This is the document's last step, after every
// page is drawn: libdeflate's level 1 takes an eighth of the time of zlib's
// default, for about a tenth more bytes (level 6: a quarter, a few bytes fewer).
std::optional<QByteArray> deflated(const QByteArray &bytes)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    if (!compressor)
        return std::nullopt;
    // The bound is the most the compressor can need for this input, so one call is enough. The
    // buffer is not cleared first, as it is cut to the bytes written below.
    QByteArray out(
        qsizetype(libdeflate_zlib_compress_bound(compressor.get(), size_t(bytes.size()))),
        Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(
        compressor.get(), bytes.constData(), size_t(bytes.size()), out.data(), size_t(out.size()));
    if (size == 0)
        return std::nullopt;
    out.resize(qsizetype(size));
    return out;
}

// Takes the texts a painter draws and nothing else. It claims what a PDF writer
// claims, so that a painter hands it text in the same runs.
class RunEngine : public QPaintEngine
{
public:
    RunEngine()
        : QPaintEngine(QPaintEngine::AllFeatures &
                       ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform |
                         QPaintEngine::ObjectBoundingModeGradients |
                         QPaintEngine::ConicalGradientFill))
    {
    }
    // QPainter refuses to start on an engine whose begin fails, and nothing would be collected.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    // One entry for each call, without merging or dropping empty texts: markedContent compares the
    // count with the page's text objects.
    void drawTextItem(const QPointF &, const QTextItem &item) override { runs.append(item.text()); }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRect *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList runs;
};

// A page measured in points: at 72 dpi one unit of the device is one point, so the given size
// serves as width and height unchanged.
class RunDevice : public QPaintDevice
{
public:
    explicit RunDevice(QSize size) : m_size(size) {}
    ~RunDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine is const and yet must hand out a pointer through which the
    // painter changes the engine.
    mutable RunEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // The size in millimetres has to agree with the 72 dpi below: 595 points give 209.9,
            // rounded to 210.
            return qRound(m_size.width() * 25.4 / 72);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 72);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    QSize m_size;
};

// A PDF as its cross-reference table lays it out: each object's bytes by number.
struct PdfObjects
{
    QByteArray head; // before the first object
    // From the end of the table's entries up to the startxref keyword, which written adds again
    // with the new position.
    QByteArray trailer;
    QList<int> order; // the objects' numbers in the order of the file
    // Each value runs from "N 0 obj" to the start of the next object, with whatever bytes lie
    // between them, so joining the values in order gives that part of the file back.
    QMap<int, QByteArray> bytes;
    // Counts the free entries and entry 0 too, so it is larger than the number of objects held and
    // every object's number is below it.
    int size = 0; // entries in the table
};

// Accepts only a table that begins at object 0 and is followed by the last startxref of the file.
// Any entry that does not fit makes the whole result empty, because written would otherwise lose
// or misplace objects.
std::optional<PdfObjects> objectsOf(const QByteArray &pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    bool ok = false;
    const qsizetype table =
        pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    // The seven bytes "xref\n0 " are checked here, which is why the count of entries is read from
    // table + 7.
    if (!ok || table <= 0 || table >= start || !pdf.sliced(table).startsWith("xref\n0 "))
        return std::nullopt;
    const qsizetype countEnd = pdf.indexOf('\n', table + 7);
    if (countEnd < 0)
        return std::nullopt;
    PdfObjects objects;
    objects.size = pdf.mid(table + 7, countEnd - table - 7).trimmed().toInt(&ok);
    const qsizetype entries = countEnd + 1;
    // The entries are 20 bytes each and must all lie before startxref. This keeps the fixed-width
    // reads below inside the file, even when the count is absurdly large.
    if (!ok || objects.size < 1 || entries + 20 * qsizetype(objects.size) > start)
        return std::nullopt;
    QList<std::pair<qsizetype, int>> at;
    for (int k = 0; k < objects.size; ++k) {
        const QByteArray entry = pdf.mid(entries + 20 * k, 20);
        // In "0000000015 00000 n \n" the offset takes ten characters and the generation five, each
        // followed by a space, so the mark stands at index 17. Entries not marked n hold no
        // object.
        if (entry.at(17) != 'n')
            continue;
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        if (!ok || offset <= 0 || offset >= table)
            return std::nullopt;
        at.append({offset, k});
    }
    if (at.isEmpty())
        return std::nullopt;
    // The table is in order of number, but an object's end is known only from the one that follows
    // it in the file. Sorting by offset makes neighbours in the list neighbours in the file.
    std::sort(at.begin(), at.end());
    objects.head = pdf.left(at.first().first);
    for (qsizetype k = 0; k < at.size(); ++k) {
        const qsizetype end = k + 1 < at.size() ? at.at(k + 1).first : table;
        const QByteArray object = pdf.sliced(at.at(k).first, end - at.at(k).first);
        // Confirms that the table really points at this object. Two entries with the same offset
        // fail here as well, since the first of them gets an empty slice.
        if (!object.startsWith(QByteArray::number(at.at(k).second) + " 0 obj"))
            return std::nullopt;
        objects.order.append(at.at(k).second);
        objects.bytes.insert(at.at(k).second, object);
    }
    objects.trailer = pdf.sliced(entries + 20 * qsizetype(objects.size),
                                 start - entries - 20 * qsizetype(objects.size));
    return objects;
}

QByteArray written(const PdfObjects &objects)
{
    QByteArray pdf = objects.head;
    // Zero marks a number without an object. It cannot be a real offset, because objectsOf demands
    // offsets above zero and head therefore holds at least one byte.
    QList<qsizetype> offsets(objects.size, 0);
    for (int number : objects.order) {
        offsets[number] = pdf.size();
        pdf += objects.bytes.value(number);
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size) + '\n';
    // Each entry must be exactly 20 bytes, as readers find entry k by multiplication: offset 1234
    // becomes "0000001234 00000 n \n". Numbers without an object are written as free entries to
    // keep the later ones in place.
    for (int k = 0; k < objects.size; ++k)
        pdf += k == 0 || offsets.at(k) == 0
                   ? QByteArray("0000000000 65535 f \n")
                   : QByteArray::number(offsets.at(k)).rightJustified(10, '0') + " 00000 n \n";
    pdf += objects.trailer + "startxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

// An object without its stream.
QByteArray dictionaryOf(const QByteArray &object)
{
    // Cutting here keeps the searches for keys out of the stream's data, where the same bytes
    // could turn up by chance.
    const qsizetype stream = object.indexOf("stream");
    return stream < 0 ? object : object.left(stream);
}

// The numbers of the objects that the dictionary entry key refers to.
QList<int> referencesOf(const QByteArray &object, const char *key)
{
    QList<int> numbers;
    const QByteArray dictionary = dictionaryOf(object);
    const qsizetype at = dictionary.indexOf(key);
    if (at < 0)
        return numbers;
    // Anchored right after the key, so a reference belonging to a later key is not taken. Either
    // form is accepted: "/Kids [4 0 R 9 0 R]" gives 4 and 9, "/Contents 7 0 R" gives 7. The
    // generation number is matched but dropped.
    static const QRegularExpression value(u"^\\s*(\\[[\\d\\sR]*\\]|\\d+\\s+\\d+\\s+R)"_s);
    static const QRegularExpression reference(u"(\\d+)\\s+\\d+\\s+R"_s);
    const QRegularExpressionMatch match =
        value.match(QString::fromLatin1(dictionary.sliced(at + qstrlen(key))));
    if (match.hasMatch())
        for (const QRegularExpressionMatch &each : reference.globalMatch(match.captured(1)))
            numbers.append(each.captured(1).toInt());
    return numbers;
}

QByteArray textString(const QString &text)
{
    // FEFF marks the string as big-endian UTF-16, and each code unit follows as four digits: "A月"
    // becomes <FEFF00416708>. A character outside the basic plane takes two units. In hex,
    // brackets and backslashes in the text need no escaping.
    QByteArray hex = "<FEFF";
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The page's content with each text object in a span that names its text, or
// nothing when its text objects are not the runs or none needs a span.
std::optional<QByteArray> markedContent(const QByteArray &content, const QStringList &runs)
{
    QList<std::pair<qsizetype, qsizetype>> blocks;
    qsizetype at = 0;
    while ((at = content.indexOf("BT\n", at)) >= 0) {
        // The operator counts only at the start of a line; the same letters at the end of
        // something longer are stepped over.
        if (at > 0 && content.at(at - 1) != '\n') {
            at += 3;
            continue;
        }
        // The search starts at BT itself, so its own line break can serve as the one before ET and
        // an empty text object is found too. The block takes in the four bytes of the match.
        const qsizetype end = content.indexOf("\nET\n", at);
        if (end < 0)
            return std::nullopt;
        blocks.append({at, end + 4});
        at = end + 4;
    }
    // Texts and text objects are paired by index alone. With one too many or too few, every later
    // span could carry its neighbour's text, so the page is given up.
    if (blocks.size() != runs.size())
        return std::nullopt;
    QByteArray marked;
    qsizetype done = 0;
    int spans = 0;
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        const auto [from, to] = blocks.at(k);
        marked += content.sliced(done, from - done);
        const QByteArray block = content.sliced(from, to - from);
        done = to;
        // The writer's own spans (the second stroke of a synthesized bold) stay alone.
        if (runs.at(k).isEmpty() || block.contains("BDC")) {
            // The block passes through unmarked but has still used up its run, which keeps the
            // following pairs in step.
            marked += block;
            continue;
        }
        // For "A" this writes /Span <</ActualText <FEFF0041>>> BDC, then the text object, then
        // EMC. The block ends in a line break, so EMC starts its own line.
        marked += "/Span <</ActualText " + textString(runs.at(k)) + ">> BDC\n" + block + "EMC\n";
        ++spans;
    }
    if (spans == 0)
        return std::nullopt;
    return marked + content.sliced(done);
}

// The content stream object number, with its content marked, or nothing.
std::optional<QByteArray> markedStream(const PdfObjects &objects, int number,
                                       const QStringList &runs)
{
    const QByteArray object = objects.bytes.value(number);
    const qsizetype dictionary = object.indexOf("<<");
    qsizetype data = object.indexOf("stream\n");
    if (dictionary < 0 || data < 0)
        return std::nullopt;
    const QByteArray head = object.sliced(dictionary, data - dictionary);
    // Skips the seven bytes of "stream\n" to the first byte of the data.
    data += 7;
    static const QRegularExpression length(u"/Length (\\d+)( 0 R)?"_s);
    const QRegularExpressionMatch match = length.match(QString::fromLatin1(head));
    if (!match.hasMatch())
        return std::nullopt;
    // When the length is given as a reference, this is for the moment the number of the object
    // that holds it, and the real size is read from there.
    qsizetype size = match.captured(1).toLongLong();
    if (match.hasCaptured(2) && !match.captured(2).isEmpty()) {
        const QByteArray value = objects.bytes.value(int(size));
        const qsizetype from = value.indexOf("obj");
        const qsizetype to = value.indexOf("endobj");
        bool ok = false;
        // From "12 0 obj\n345\nendobj" this takes 345. If either word is missing, ok keeps its
        // false and the stream is refused.
        size =
            from < 0 || to < 0 ? -1 : value.mid(from + 3, to - from - 3).trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (size < 0 || data + size > object.size())
        return std::nullopt;
    const bool flate = head.contains("/Filter /FlateDecode");
    // Only plain and Flate data can be read here; content under any other filter stays as it is.
    if (head.contains("/Filter") && !flate)
        return std::nullopt;
    QByteArray content = object.sliced(data, size);
    if (flate) {
        const std::optional<QByteArray> bytes = inflated(content);
        if (!bytes)
            return std::nullopt;
        content = *bytes;
    }
    const std::optional<QByteArray> marked = markedContent(content, runs);
    if (!marked)
        return std::nullopt;
    const std::optional<QByteArray> packed = flate ? deflated(*marked) : marked;
    if (!packed)
        return std::nullopt;
    const QByteArray &stream = *packed;
    // The new length stands in the dictionary itself. An object that held the old one is still
    // written out, so no number changes and references elsewhere keep working.
    return QByteArray::number(number) + " 0 obj\n<<\n/Length " + QByteArray::number(stream.size()) +
           (flate ? "\n/Filter /FlateDecode" : "") + "\n>>\nstream\n" + stream +
           "\nendstream\nendobj\n";
}

} // namespace

QByteArray withActualText(const QByteArray &pdf, const QList<QStringList> &runs)
{
    std::optional<PdfObjects> objects = objectsOf(pdf);
    if (!objects)
        return pdf;
    // "/Type /Pages" does not match a single page's "/Type /Page". If several objects match, the
    // last in the file is used, and its kids are taken as the pages in order.
    int pagesObject = -1;
    for (int number : objects->order)
        if (dictionaryOf(objects->bytes.value(number)).contains("/Type /Pages"))
            pagesObject = number;
    if (pagesObject < 0)
        return pdf;
    const QList<int> pages = referencesOf(objects->bytes.value(pagesObject), "/Kids");
    bool changed = false;
    // Pages beyond the end of runs, or runs beyond the last page, are ignored.
    for (qsizetype k = 0; k < pages.size() && k < runs.size(); ++k) {
        const QList<int> contents = referencesOf(objects->bytes.value(pages.at(k)), "/Contents");
        // A page whose content is split over several streams is skipped, as its runs would have to
        // be divided among them.
        if (contents.size() != 1 || !objects->bytes.contains(contents.first()))
            continue;
        if (const std::optional<QByteArray> marked =
                markedStream(*objects, contents.first(), runs.at(k))) {
            // The new object may be longer or shorter; that is harmless until written lays all
            // objects out again and computes their offsets.
            objects->bytes[contents.first()] = *marked;
            changed = true;
        }
    }
    // Without a marked page the caller gets its own bytes back, not a rebuilt file.
    return changed ? written(*objects) : pdf;
}

QStringList textRunsOf(QSize page, const std::function<void(QPainter *)> &paint)
{
    // Declared before the painter, so that it outlives it: the painter keeps a pointer to the
    // device and its engine.
    RunDevice device(page);
    QPainter painter(&device);
    paint(&painter);
    painter.end();
    return device.engine.runs;
}

std::optional<QStringList> recordedTextRuns(QByteArrayView picture)
{
    // QPicture's records as Qt 6 writes them: a command byte, its length (one
    // byte, or 255 and four more), then its data; a text item's data begins with
    // its place and its text.
    constexpr quint8 kTextItem = 21;
    constexpr quint8 kBegin = 30;
    constexpr quint8 kEnd = 31;
    // Wraps the caller's bytes without copying them, so picture must stay alive during the call.
    // The texts returned are copies of their own.
    QByteArray bytes = QByteArray::fromRawData(picture.data(), picture.size());
    QDataStream s(bytes);
    char tag[4];
    if (s.readRawData(tag, 4) != 4 || std::memcmp(tag, "QPIC", 4) != 0)
        return std::nullopt;
    // The checksum is read only to get past it; it is not compared with the data.
    quint16 checksum = 0, major = 0, minor = 0;
    s >> checksum >> major >> minor;
    // Text items hold their place as a QPointF from format 9 on.
    if (major < 9 || major > QDataStream::Qt_DefaultCompiledVersion)
        return std::nullopt;
    // Must come before any further value is read, since the version decides how QDataStream
    // decodes the place and the text.
    s.setVersion(major);
    quint8 command = 0, tinyLength = 0;
    // The first record is the opening one. Its data holds the bounding box and then the number of
    // records that follow.
    s >> command >> tinyLength;
    qint32 box[4] = {};
    s >> box[0] >> box[1] >> box[2] >> box[3];
    quint32 records = 0;
    s >> records;
    if (s.status() != QDataStream::Ok || command != kBegin)
        return std::nullopt;
    QStringList runs;
    while (records--) {
        if (s.atEnd())
            return std::nullopt;
        s >> command >> tinyLength;
        quint32 length = tinyLength;
        // A record of 300 bytes has 255 in the short field and 300 in the next four bytes; one of
        // 40 bytes has just 40.
        if (tinyLength == 255)
            s >> length;
        const qint64 at = s.device()->pos();
        // The sum is made in 64 bits, so a huge length cannot wrap around and pass as one that
        // fits.
        if (s.status() != QDataStream::Ok || at + qint64(length) > bytes.size())
            return std::nullopt;
        if (command == kEnd)
            break;
        if (command == kTextItem) {
            QPointF place;
            QString text;
            s >> place >> text;
            // A text that reads on past its own record means the layout is not the expected one,
            // and the texts after it could not be relied on.
            if (s.status() != QDataStream::Ok || s.device()->pos() > at + qint64(length))
                return std::nullopt;
            runs.append(text);
        }
        // Moves to the next record from the start of this one, whatever was read of it. This skips
        // the rest of a text item and the whole data of other commands.
        if (!s.device()->seek(at + length))
            return std::nullopt;
    }
    return runs;
}

char16_t japaneseTextCode(char16_t u)
{
    // Kangxi radicals and the CJK radicals supplement: the ideograph they stand for.
    if ((u >= 0x2E80 && u <= 0x2EFF) || (u >= 0x2F00 && u <= 0x2FDF)) {
        // Compatibility normalization turns U+2F49 into U+6708. A radical with no such mapping,
        // like U+2E80, comes back unchanged, falls below 0x3400 and is returned as it was.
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
    // The keywords are found only in maps stored uncompressed. The two passes touch different
    // sections, so their order does not matter, and a second run changes nothing more because no
    // replacement is itself a code that gets replaced.
    fixSections(pdf, "beginbfrange", "endbfrange", true);
    fixSections(pdf, "beginbfchar", "endbfchar", false);
    return pdf;
}

} // namespace zyv
