// Writes the help document (a PDF) from a plain text manual:
//   yx_makehelp manual.txt AnlYX.pdf
// Lines starting with "# " are headings, "## " sub-headings, a line with a
// lone "---" starts a new page; other lines are paragraphs (empty lines separate them).
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cstdio>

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
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QChar('\n'));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Velquor-YX"));
    QPainter p(&pdf);
    if (!p.isActive()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const int margin = 250;
    const QRect page(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin);
    int y = page.top();

    QFont body(QStringLiteral("Liberation Sans"), 11);
    QFont h1(QStringLiteral("Liberation Sans"), 18, QFont::Bold);
    QFont h2(QStringLiteral("Liberation Sans"), 13, QFont::Bold);

    QString paragraph;
    auto put = [&](const QString& text, const QFont& font, int spaceAfter) {
        p.setFont(font);
        const QRect need = p.boundingRect(QRect(page.left(), 0, page.width(), 100000),
            Qt::TextWordWrap, text);
        if (y + need.height() > page.bottom()) {
            pdf.newPage();
            y = page.top();
        }
        p.drawText(QRect(page.left(), y, page.width(), need.height()), Qt::TextWordWrap, text);
        y += need.height() + spaceAfter;
    };
    auto flush = [&] {
        if (!paragraph.isEmpty())
            put(paragraph, body, 40);
        paragraph.clear();
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("---")) {
            flush();
            pdf.newPage();
            y = page.top();
        } else if (line.startsWith(QLatin1String("## "))) {
            flush();
            put(line.mid(3), h2, 30);
        } else if (line.startsWith(QLatin1String("# "))) {
            flush();
            put(line.mid(2), h1, 50);
        } else if (line.isEmpty()) {
            flush();
        } else {
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    flush();
    return 0;
}
