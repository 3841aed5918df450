#pragma once
// The series table sets of the chosen arrangement.

// Sets gintTblAnz and gstrTblNam from the settings of the groups whose flag is
// set, numbered group by group in the order YX, YW, So. A count that is no
// number, negative, or a total that would let table-set numbers reach the
// query numbers from 20 on is refused with a message titled
// "sSetTblAnzBez!"; the previous values are then kept.
void sSetTblAnzBez(bool yx, bool yw, bool so);

// The largest number of series table sets an arrangement can have: the set
// numbers, the special series' one included, must stay below 20.
constexpr int kMaxTableSets = 18;
