#pragma once
// Number conversions with the regional settings of the user (QLocale()).
// They behave like the classic run-time conversions the program was written
// against: text that is no number raises "Type mismatch" (13), a value out of
// range raises "Overflow" (6); conversions to integers round halves to even.
#include "platform/vberror.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace platform {

// The regional settings in force (QLocale() — tests pin it with QLocale::setDefault).
QLocale regional();
// The decimal separator of the regional settings ("," German, "." English).
QString decimalSeparator();

// A date in the regional short form with the year in four digits
// ("14.12.2026", "12/14/2026"), as the system writes a short date: Qt's short
// format of the regional settings with a two-digit year widened to four.
QString shortDate(const QDate& date);

// Text to number. Leading and trailing blanks are ignored; an empty text, a
// text with another character, two decimal separators or a misplaced sign is
// a type mismatch. Thousands separators are read where they separate
// thousands of the whole part ("1,500" under English settings is 1500,
// "1.500" under German ones) and make a mismatch anywhere else: "22,5",
// "1,5,0" and "0,500" under English settings are no numbers, never 225, 150
// or 500.
double cDbl(const QString& text);
// Text to Single: parsed in double, rounded once to Single; beyond the Single range: overflow.
float cSng(const QString& text);
// Text to 16-bit integer: parsed, rounded half to even, range checked.
int16_t cIntText(const QString& text);

// Number to integer, halves to even, with range checks.
int16_t cInt(double value);
int32_t cLng(double value);

// Rounds half to even to the given number of decimals (0 for whole numbers).
double roundHalfEven(double value, int decimals = 0);

// A Single as text: at most 7 significant digits, the regional decimal
// separator, no thousands separator, exponent form only for very large or
// very small values ("1,234568E+07").
QString strSng(float value);
// A Double as text: at most 15 significant digits, same rules.
QString strDbl(double value);

// Number patterns of the display: "0" (whole number, no grouping) and
// "##,##0" (whole number with the regional thousands separator). Halves go to
// the even neighbour.
QString formatNumber(double value, const QString& pattern);

} // namespace platform
