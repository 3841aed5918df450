#pragma once
// A property shared by the arrangements with four supports at the corners of a
// rectangle: a load mirrored across the Y axis moves its shares to the supports
// across (1 <-> 3, 2 <-> 4), mirrored across the X axis to the supports beside
// (1 <-> 2, 3 <-> 4). Checked for every load direction on the given grid.
#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "platform/regional.h"

namespace testutil {

// valuesAt(direction, x text, y text) gives the four support values (and the largest).
inline void expectMirroredLoadsSwapSupports(
    const std::function<std::array<float, 5>(const char*, const QString&, const QString&)>& valuesAt,
    const std::vector<float>& xs, const std::vector<float>& ys)
{
    const int acrossX[4] = {2, 3, 0, 1};
    const int acrossY[4] = {1, 0, 3, 2};
    for (const char* dir : {"Z +", "- Z", "Y +", "- Y", "X +", "- X"}) {
        for (float x : xs) {
            for (float y : ys) {
                auto at = [&](float px, float py) {
                    return valuesAt(dir, platform::strSng(px), platform::strSng(py));
                };
                const auto p = at(x, y);
                const auto px = at(-x, y);
                const auto py = at(x, -y);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(px[acrossX[k]], p[k]) << dir << " x " << x << " y " << y << " P" << k + 1;
                    EXPECT_EQ(py[acrossY[k]], p[k]) << dir << " x " << x << " y " << y << " P" << k + 1;
                }
            }
        }
    }
}

} // namespace testutil
