// The program's window icon: every size built in, each picture of the size it is filed under.
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include "game/resources/app_icon.h"

namespace tessaly {
namespace {

TEST(ApplicationIconTest, HoldsEverySizeAtItsOwnSize) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage image(QStringLiteral(":/icons/tessaly-%1.png").arg(size));
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    // Drawn at a size it does not hold, it is scaled from a neighbour, not left empty.
    EXPECT_FALSE(icon.pixmap(40).isNull());
}

}  // namespace
}  // namespace tessaly
