#include "platform/regional.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

QLocale regional() { return QLocale(); }

QString decimalSeparator() { return regional().decimalPoint(); }

namespace {
// Qt's short date format of the regional settings with every two-digit year
// ("yy") widened to four ("yyyy"); quoted literal text stays as it is.
QString shortDateFormat()
{
    const QString format = regional().dateFormat(QLocale::ShortFormat);
    QString out;
    out.reserve(format.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar ch = format.at(i);
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            out += ch;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && ch == QLatin1Char('y') && i + run < format.size() && format.at(i + run) == ch)
            ++run;
        out += quoted || ch != QLatin1Char('y') || run != 2 ? format.mid(i, run) : QStringLiteral("yyyy");
        i += run;
    }
    return out;
}
} // namespace

QString shortDate(const QDate& date) { return regional().toString(date, shortDateFormat()); }

namespace {
// The number of characters of a text counted as the user sees them (a digit
// outside the basic plane is one character, not two).
qsizetype characters(QStringView text) { return text.toUcs4().size(); }

// The text without its thousands separators, where they stand as the regional
// settings write them: only in the whole part of the number, after a first
// group of one to three digits that does not begin with 0, each followed by
// exactly three digits ("1,500", "12,345,678.5" under English settings). A
// separator anywhere else ("22,5", "1,5,0", "0,500", "1,500.0,5") makes the
// text no number: dropping it would read another number than was meant.
QString withoutGroupSeparators(const QString& t, const QLocale& loc)
{
    const QString group = loc.groupSeparator();
    if (group.isEmpty() || !t.contains(group))
        return t;
    qsizetype start = 0;
    for (const QString& sign : {loc.negativeSign(), loc.positiveSign(), QStringLiteral("-"), QStringLiteral("+")})
        if (!sign.isEmpty() && t.startsWith(sign)) {
            start = sign.size();
            break;
        }
    qsizetype end = t.size();
    for (const QString& mark : {loc.decimalPoint(), loc.exponential().toUpper(), loc.exponential().toLower()}) {
        const qsizetype at = mark.isEmpty() ? -1 : t.indexOf(mark, start);
        if (at >= 0)
            end = std::min(end, at);
    }
    if (t.indexOf(group, end) >= 0)
        throw VbError::typeMismatch();
    const QStringList groups = t.mid(start, end - start).split(group);
    const QStringView first = groups.front();
    if (characters(first) < 1 || characters(first) > 3 || first.startsWith(loc.zeroDigit()))
        throw VbError::typeMismatch();
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (characters(groups[i]) != 3)
            throw VbError::typeMismatch();
    return t.left(start) + groups.join(QString()) + t.mid(end);
}
} // namespace

double cDbl(const QString& text)
{
    QLocale loc = regional();
    const QString t = withoutGroupSeparators(text.trimmed(), loc);
    if (t.isEmpty())
        throw VbError::typeMismatch();
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = loc.toDouble(t, &ok);
    if (!ok) {
        // A well-formed number out of the double range is an overflow, not a mismatch.
        static const QRegularExpression huge(
            QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)[eE][+-]?\\d+$"));
        if (huge.match(t).hasMatch())
            throw VbError::overflow();
        throw VbError::typeMismatch();
    }
    if (!std::isfinite(v))
        throw VbError::overflow();
    return v;
}

float cSng(const QString& text)
{
    const double v = cDbl(text);
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw VbError::overflow();
    return static_cast<float>(v);
}

double roundHalfEven(double value, int decimals)
{
    if (decimals == 0)
        return std::nearbyint(value);
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int16_t cInt(double value)
{
    if (!std::isfinite(value))
        throw VbError::overflow();
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0)
        throw VbError::overflow();
    return static_cast<int16_t>(r);
}

int32_t cLng(double value)
{
    if (!std::isfinite(value))
        throw VbError::overflow();
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw VbError::overflow();
    return static_cast<int32_t>(r);
}

int16_t cIntText(const QString& text) { return cInt(cDbl(text)); }

namespace {
QString numberText(double value, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', digits);
    const int e = s.indexOf(QChar('e'));
    QString mantissa = e >= 0 ? s.left(e) : s;
    QString exponent;
    if (e >= 0) {
        // e+07 -> E+07, e-05 -> E-05
        QString ex = s.mid(e + 1);
        const QChar sign = ex.front();
        ex.remove(0, 1);
        while (ex.size() < 2)
            ex.prepend(QChar('0'));
        exponent = QStringLiteral("E") + sign + ex;
    }
    mantissa.replace(QChar('.'), decimalSeparator());
    return mantissa + exponent;
}
} // namespace

QString strSng(float value) { return numberText(static_cast<double>(value), 7); }

QString strDbl(double value) { return numberText(value, 15); }

QString formatNumber(double value, const QString& pattern)
{
    const double r = roundHalfEven(value, 0);
    QLocale loc = regional();
    if (pattern == QLatin1String("##,##0")) {
        loc.setNumberOptions(QLocale::DefaultNumberOptions);
        QString s = loc.toString(r == 0.0 ? 0.0 : r, 'f', 0);
        return s;
    }
    // "0" and anything else: a whole number without grouping.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(r == 0.0 ? 0.0 : r, 'f', 0);
}

} // namespace platform
