// Writes the help document (a PDF) from a plain text manual:
//   yx_makehelp manual.txt AnlYX.pdf
// Lines starting with "# " are headings, "## " sub-headings, a line with a
// lone "---" starts a new page; other lines are paragraphs (empty lines
// separate them). "@part NAME" marks where a part of the manual starts (the
// page the next line is drawn on); "@link NAME text" is a line that leads to
// that part in one click, "{page}" in its text standing for the part's page
// number.
//
// Qt's PDF writer makes links to web addresses only. The links inside the
// document are added to the written PDF by an incremental update: new objects
// and a cross-reference section appended after the document as Qt wrote it,
// nothing of it rewritten.
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

struct Block {
    enum Kind { Heading, SubHeading, Paragraph, NewPage, Part, Link } kind;
    QString text;
    QString name;  // the part a Part block starts or a Link block leads to
};

std::vector<Block> parseManual(const QStringList& lines)
{
    std::vector<Block> blocks;
    QString paragraph;
    auto flush = [&] {
        if (!paragraph.isEmpty())
            blocks.push_back({Block::Paragraph, paragraph, {}});
        paragraph.clear();
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("---")) {
            flush();
            blocks.push_back({Block::NewPage, {}, {}});
        } else if (line.startsWith(QLatin1String("## "))) {
            flush();
            blocks.push_back({Block::SubHeading, line.mid(3), {}});
        } else if (line.startsWith(QLatin1String("# "))) {
            flush();
            blocks.push_back({Block::Heading, line.mid(2), {}});
        } else if (line.startsWith(QLatin1String("@part "))) {
            flush();
            blocks.push_back({Block::Part, {}, line.mid(6).trimmed()});
        } else if (line.startsWith(QLatin1String("@link "))) {
            flush();
            const QString rest = line.mid(6).trimmed();
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            blocks.push_back({Block::Link, rest.mid(blank + 1).trimmed(), rest.left(blank)});
        } else if (line.isEmpty()) {
            flush();
        } else {
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    flush();
    return blocks;
}

// A link on a page: the area that is clicked, in PDF points from the page's
// lower left corner, and the page it leads to (pages counted from 0).
struct PageLink {
    int onPage;
    QRectF area;
    int toPage;
};

// ---------------------------------------------------------------- PDF update

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(std::string("unexpected PDF structure: ") + what);
}

// The objects and trailer of a PDF with a classic cross-reference table, as
// Qt's PDF writer makes it.
class PdfFile {
public:
    explicit PdfFile(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        const qsizetype sx = m_bytes.lastIndexOf("startxref");
        if (sx < 0)
            fail("no startxref");
        m_xrefOffset = QByteArray(m_bytes.constData() + sx + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
        qsizetype pos = m_xrefOffset;
        if (m_bytes.mid(pos, 4) != "xref")
            fail("no cross-reference table");
        pos = m_bytes.indexOf('\n', pos) + 1;
        // Subsections: "first count" and count entries of 20 bytes each.
        while (!m_bytes.mid(pos).startsWith("trailer")) {
            const qsizetype eol = m_bytes.indexOf('\n', pos);
            const QList<QByteArray> head = m_bytes.mid(pos, eol - pos).trimmed().split(' ');
            if (head.size() != 2)
                fail("cross-reference subsection");
            const int first = head[0].toInt();
            const int count = head[1].toInt();
            pos = eol + 1;
            for (int k = 0; k < count; ++k, pos += 20) {
                const QByteArray entry = m_bytes.mid(pos, 20);
                if (entry.size() != 20)
                    fail("cross-reference entry");
                if (entry[17] == 'n')
                    m_offsets[first + k] = entry.left(10).toLongLong();
            }
        }
        const qsizetype trailerEnd = m_bytes.indexOf("startxref", pos);
        m_trailer = m_bytes.mid(pos + 7, trailerEnd - pos - 7);
        m_size = intAfter(m_trailer, "/Size");
    }

    const QByteArray& bytes() const { return m_bytes; }
    qint64 xrefOffset() const { return m_xrefOffset; }
    int size() const { return m_size; }
    const QByteArray& trailer() const { return m_trailer; }

    // The text between "n 0 obj" and "endobj".
    QByteArray object(int n) const
    {
        const auto it = m_offsets.find(n);
        if (it == m_offsets.end())
            fail("object missing");
        const qsizetype start = m_bytes.indexOf("obj", it->second) + 3;
        const qsizetype end = m_bytes.indexOf("endobj", start);
        if (start < 3 || end < 0)
            fail("object not closed");
        return m_bytes.mid(start, end - start).trimmed();
    }

    // The object number of "key n 0 R" in a dictionary.
    static int refAfter(const QByteArray& dict, const char* key)
    {
        static const QRegularExpression ref(QStringLiteral("^\\s*(\\d+)\\s+0\\s+R"));
        const qsizetype k = dict.indexOf(key);
        if (k < 0)
            fail(key);
        const QRegularExpressionMatch m = ref.match(QString::fromLatin1(dict.mid(k + qsizetype(strlen(key)))));
        if (!m.hasMatch())
            fail(key);
        return m.captured(1).toInt();
    }
    static int intAfter(const QByteArray& dict, const char* key)
    {
        const qsizetype k = dict.indexOf(key);
        if (k < 0)
            fail(key);
        return QByteArray(dict.constData() + k + strlen(key)).trimmed().split('\n').value(0).split(' ').value(0).toInt();
    }

    // The page objects in page order (a single page tree node, as Qt writes it).
    std::vector<int> pages() const
    {
        const QByteArray root = object(refAfter(m_trailer, "/Root"));
        const QByteArray tree = object(refAfter(root, "/Pages"));
        const qsizetype kids = tree.indexOf("/Kids");
        const qsizetype open = tree.indexOf('[', kids);
        const qsizetype close = tree.indexOf(']', open);
        if (kids < 0 || open < 0 || close < 0)
            fail("/Kids");
        std::vector<int> out;
        static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
        auto it = ref.globalMatch(QString::fromLatin1(tree.mid(open + 1, close - open - 1)));
        while (it.hasNext())
            out.push_back(it.next().captured(1).toInt());
        for (int page : out)
            if (!object(page).contains("/Type /Page\n") && !object(page).contains("/Type /Page "))
                fail("page tree with more than one level");
        return out;
    }

private:
    QByteArray m_bytes;
    qint64 m_xrefOffset = 0;
    std::map<int, qint64> m_offsets;
    QByteArray m_trailer;
    int m_size = 0;
};

QByteArray num(double v) { return QByteArray::number(v, 'f', 2); }

// Appends to the PDF the link annotations and, for each page that gets links,
// a new version of its annotation array.
QByteArray withLinks(const QByteArray& pdf, const std::vector<PageLink>& links, double pageHeightPt)
{
    if (links.empty())
        return pdf;
    const PdfFile file(pdf);
    const std::vector<int> pages = file.pages();
    QByteArray out = file.bytes();
    if (!out.endsWith('\n'))
        out += '\n';
    std::map<int, qint64> written;  // object number -> offset
    int next = file.size();

    std::map<int, std::vector<int>> annotsOfPage;
    for (const PageLink& link : links) {
        if (link.onPage < 0 || link.onPage >= int(pages.size()) || link.toPage < 0 || link.toPage >= int(pages.size()))
            throw std::runtime_error("a link leads to a page the document does not have");
        const int n = next++;
        written[n] = out.size();
        out += QByteArray::number(n) + " 0 obj\n<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + num(link.area.left()) + ' '
            + num(link.area.top()) + ' ' + num(link.area.right()) + ' ' + num(link.area.bottom())
            + "]\n/Border [0 0 0]\n/Dest [" + QByteArray::number(pages[size_t(link.toPage)]) + " 0 R /XYZ 0 "
            + num(pageHeightPt) + " null]\n>>\nendobj\n";
        annotsOfPage[link.onPage].push_back(n);
    }
    for (const auto& [page, annots] : annotsOfPage) {
        // Qt gives every page an annotation array of its own, by reference.
        const int arrayObj = PdfFile::refAfter(file.object(pages[size_t(page)]), "/Annots");
        QByteArray array = file.object(arrayObj);
        if (!array.startsWith('[') || !array.endsWith(']'))
            fail("/Annots is no array");
        array.chop(1);
        for (int n : annots)
            array += QByteArray::number(n) + " 0 R\n";
        array += ']';
        written[arrayObj] = out.size();
        out += QByteArray::number(arrayObj) + " 0 obj\n" + array + "\nendobj\n";
    }

    // The cross-reference section of the update: one subsection per run of
    // consecutive object numbers.
    const qint64 xref = out.size();
    out += "xref\n";
    for (auto it = written.begin(); it != written.end();) {
        auto end = it;
        int count = 0;
        while (end != written.end() && end->first == it->first + count) {
            ++end;
            ++count;
        }
        out += QByteArray::number(it->first) + ' ' + QByteArray::number(count) + '\n';
        for (; it != end; ++it)
            out += QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    QByteArray trailer = file.trailer();
    const qsizetype close = trailer.lastIndexOf(">>");
    if (close < 0)
        fail("trailer");
    trailer = trailer.left(close);
    trailer.replace(QByteArray("/Size ") + QByteArray::number(file.size()), QByteArray("/Size ") + QByteArray::number(next));
    out += "trailer\n" + trailer.trimmed() + "\n/Prev " + QByteArray::number(file.xrefOffset()) + "\n>>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: yx_makehelp manual.txt out.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<Block> blocks = parseManual(QString::fromUtf8(in.readAll()).split(QChar('\n')));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Velquor-YX"));
    QPainter p(&pdf);
    if (!p.isActive()) {
        std::fprintf(stderr, "cannot write the PDF\n");
        return 1;
    }
    const int margin = 250;
    const QRect page(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin);

    const QFont body(QStringLiteral("Liberation Sans"), 11);
    const QFont h1(QStringLiteral("Liberation Sans"), 18, QFont::Bold);
    const QFont h2(QStringLiteral("Liberation Sans"), 13, QFont::Bold);
    QFont link = body;
    link.setPointSize(13);
    link.setUnderline(true);

    // Two passes over the same layout: the first finds the page each part
    // starts on, the second draws, with those page numbers in the links.
    QHash<QString, int> partPage;
    std::vector<PageLink> links;
    for (const bool drawing : {false, true}) {
        int pageNo = 0;
        int y = page.top();
        QStringList pendingParts;
        auto newPage = [&] {
            if (drawing)
                pdf.newPage();
            ++pageNo;
            y = page.top();
        };
        auto put = [&](const QString& text, const QFont& font, int spaceAfter) -> QRect {
            p.setFont(font);
            const QRect need = p.boundingRect(QRect(page.left(), 0, page.width(), 100000), Qt::TextWordWrap, text);
            if (y + need.height() > page.bottom())
                newPage();
            for (const QString& part : pendingParts)
                partPage[part] = pageNo;
            pendingParts.clear();
            const QRect box(page.left(), y, page.width(), need.height());
            QRect drawn;
            if (drawing)
                p.drawText(box, Qt::TextWordWrap, text, &drawn);
            y += need.height() + spaceAfter;
            return drawn;
        };
        for (const Block& b : blocks) {
            switch (b.kind) {
            case Block::NewPage: newPage(); break;
            case Block::Heading: put(b.text, h1, 50); break;
            case Block::SubHeading: put(b.text, h2, 30); break;
            case Block::Paragraph: put(b.text, body, 40); break;
            case Block::Part: pendingParts << b.name; break;
            case Block::Link: {
                if (drawing && !partPage.contains(b.name)) {
                    std::fprintf(stderr, "no part \"%s\" for a link\n", qPrintable(b.name));
                    return 1;
                }
                QString text = b.text;
                text.replace(QStringLiteral("{page}"), QString::number(partPage.value(b.name, 98) + 1));
                p.setPen(drawing ? QColor(0, 0, 255) : QColor(Qt::black));
                const QRect drawn = put(text, link, 60);
                p.setPen(QColor(Qt::black));
                if (drawing) {
                    // Device pixels to points from the lower left corner of the page.
                    const QRectF paper = pdf.pageLayout().fullRectPoints();
                    const QRectF paint = pdf.pageLayout().paintRectPoints();
                    const double k = 72.0 / pdf.resolution();
                    const double left = paint.left() + drawn.left() * k;
                    const double top = paint.top() + drawn.top() * k;
                    links.push_back({pageNo,
                        QRectF(QPointF(left, paper.height() - top - drawn.height() * k),
                            QSizeF(drawn.width() * k, drawn.height() * k)),
                        partPage.value(b.name)});
                }
                break;
            }
            }
        }
    }
    const double pageHeightPt = pdf.pageLayout().fullRectPoints().height();
    p.end();

    try {
        const QByteArray document = withLinks(buffer.data(), links, pageHeightPt);
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(document) != document.size() || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
