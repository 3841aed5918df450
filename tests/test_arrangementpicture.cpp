// Pictures of the arrangements: painted from the screens' drawing plans,
// proportioned like the evaluation window's drawing boxes, one per screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <set>

#include "arrangements/arrangementpicture.h"
#include "testutil.h"

namespace {

// The picture stretched into a drawing box of 1980 x 1560 twips at 96 dpi (132 x 104 px), scaled up 4 times.
QImage render(const QPicture& picture)
{
    QImage image(QSize(528, 416), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRect b = picture.boundingRect();
    p.scale(image.width() / double(b.width()), image.height() / double(b.height()));
    p.translate(-b.topLeft());
    p.drawPicture(0, 0, picture);
    return image;
}

int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

TEST(ArrangementPicture, EveryArrangementScreenHasItsOwnUndistortedPicture)
{
    const char* names[] = {"FrmEKaEDSch", "FrmZKaEDSch", "FrmZKaZDSch", "FrmVKaZDSch", "FrmERoEESch", "FrmZRoEESch"};
    std::set<QByteArray> seen;
    for (const char* name : names) {
        const QPicture picture = arrangementPicture(QString::fromLatin1(name));
        ASSERT_FALSE(picture.isNull()) << name;
        const QRect b = picture.boundingRect();
        EXPECT_NEAR(double(b.width()) / b.height(), 1980.0 / 1560.0, 0.01) << name;
        const QImage image = render(picture);
        image.save(QStringLiteral("/tmp/arrangement_%1.png").arg(QString::fromLatin1(name)));
        // Carriages (blue) and rails (pale blue) are there.
        EXPECT_GT(countColour(image, QColor(0, 0, 255)), 200) << name;
        EXPECT_GT(countColour(image, QColor(192, 192, 255)), 200) << name;
        // The left fifth stays white: the arrangement's name on the page runs into it.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 5; ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << name << " at " << x << "," << y;
        // Every arrangement looks different.
        QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_TRUE(seen.insert(bits).second) << name;
    }
}

TEST(ArrangementPicture, ANameOfNoArrangementGivesANullPicture)
{
    EXPECT_TRUE(arrangementPicture(QStringLiteral("FrmAuswertung")).isNull());
    EXPECT_TRUE(arrangementPicture(QString()).isNull());
    // The comparison is exact.
    EXPECT_TRUE(arrangementPicture(QStringLiteral("frmekaedsch")).isNull());
}
