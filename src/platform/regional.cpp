#include "platform/regional.h"

#include <QRegularExpression>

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

double cDbl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        throw VbError::typeMismatch();
    QLocale loc = regional();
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
