#pragma once
// Settings, texts and colours by number.
#include <QString>

#include <cstdint>

// Copies the settings table of the database into gstrSettingTbl (query 0).
void sSetField();
// The value of a settings key (last matching row wins; "" when none); with
// `divide` the value as a whole number divided by ten, as regional text.
QString gfstrSettings(const QString& key, bool divide);
// Text by number: the string table, or in the customer edition the settings table ("_" = empty).
QString gfstrSetText(int16_t edition, int16_t id);
// Colour value by number, as gfstrSetText.
int32_t gflngSetColor(int16_t edition, int16_t id);
// Every backslash becomes a carriage return.
QString gfstrPutReturn(const QString& text);
