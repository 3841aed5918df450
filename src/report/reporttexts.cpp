/*
 * Fills the report text tables from the build's string table and picks which language column a
 * report reads. loadReportTexts takes the build's own language from text 900; fill then writes
 * each row's own-language id into that column and its other-language id into the opposite one, so
 * index kGerman holds German in either build. reportLanguage and languageImage turn the build code
 * and button state into the report language and the flag picture.
 */
#include "report/reporttexts.h"

#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace report {

namespace {

// Own-language and other-language ids of each row. The two series headings
// over the load ratings have their other-language ids the other way round.
constexpr std::array<int, 7> kSectionOwn = {124, 125, 126, 127, 128, 129, 130};
constexpr std::array<int, 7> kSectionOther = {147, 148, 149, 150, 151, 152, 153};
constexpr std::array<int, 5> kLoadOwn = {131, 132, 133, 134, 135};
constexpr std::array<int, 5> kLoadOther = {154, 155, 156, 157, 158};
constexpr std::array<int, 9> kSeriesOwn = {136, 137, 138, 139, 140, 141, 142, 143, 144};
constexpr std::array<int, 9> kSeriesOther = {159, 160, 161, 163, 162, 164, 165, 166, 167};
constexpr std::array<int, 4> kFormOwn = {145, 169, 170, 174};
constexpr std::array<int, 4> kFormOther = {146, 172, 173, 175};

template <size_t N>
void fill(std::array<std::array<QString, N>, 2>& table, int own, const std::array<int, N>& ownIds,
    const std::array<int, N>& otherIds, size_t firstEditionRow = N)
{
    // firstEditionRow defaults to N, so no row of the first three tables reaches gfstrSetText;
    // formText passes 2, so only its rows 2 and 3 go through the edition's texts.
    auto text = [firstEditionRow](size_t k, int id) {
        // The disclaimer and the extra footer line may be replaced by the customer edition.
        return k >= firstEditionRow ? gfstrSetText(gintEdition, static_cast<int16_t>(id))
                                    : platform::loadResString(id);
    };
    for (size_t k = 0; k < N; ++k) {
        table[static_cast<size_t>(own)][k] = text(k, ownIds[k]);
        table[static_cast<size_t>(1 - own)][k] = text(k, otherIds[k]);
    }
}

} // namespace

int buildLanguageCode() { return platform::cIntText(platform::loadResString(900)); }

int reportLanguage(int c, int v)
{
    // Any nonzero code counts as the English build: c=1, v=1 gives German and c=1, v=0 gives
    // English. A state other than 0 or 1 yields English for either code.
    return (c == 0 && v == 0) || (c != 0 && v == 1) ? kGerman : kEnglish;
}

int languageImage(int c, int v)
{
    // Rows by build code, columns by button state: c=0, v=1 gives 2, the British flag, matching
    // the English report that reportLanguage gives for that pair.
    static constexpr int kImage[2][2] = {{1, 2}, {2, 1}};
    if (c < 0 || c > 1 || v < 0 || v > 1)
        throw platform::VbError::subscriptOutOfRange();
    return kImage[c][v];
}

void loadReportTexts(ReportTexts& texts)
{
    // Nonzero means English here too, matching reportLanguage.
    const int own = buildLanguageCode() != 0 ? kEnglish : kGerman;
    fill(texts.section, own, kSectionOwn, kSectionOther);
    fill(texts.loadHead, own, kLoadOwn, kLoadOther);
    fill(texts.seriesHead, own, kSeriesOwn, kSeriesOther);
    fill(texts.formText, own, kFormOwn, kFormOther, 2);
}

} // namespace report
