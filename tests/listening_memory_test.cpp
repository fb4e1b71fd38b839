// SPDX-License-Identifier: MIT
// While an assistive tool listens, games started and ended over and over leave the memory the
// program holds as it was: the buttons that show and hide get new accessible objects each
// time, and nothing of the old ones may stay behind.
#include <malloc.h>

#include <QAccessible>
#include <QTest>

#include <cstddef>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"
#include "window/runtime/access/accessible.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime counts what it allocated; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

void Ignore(QAccessibleEvent*) {}

// The bytes the program has allocated and not yet freed.
std::size_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST_F(FormTest, StartAndEndWhileAToolListensHoldNoMoreMemory) {
    QAccessible::installUpdateHandler(Ignore);
    ASSERT_TRUE(rt::Listening());
    rt::Listen(*form);
    const auto cycle = [&] {
        QTest::keyClick(Window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QTest::keyClick(Window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    // The first cycles make what lasts: interfaces, caches, the event loop's own.
    for (int i = 0; i < 100; ++i)
        cycle();
    const std::size_t before = HeldBytes();
    constexpr int kCycles = 900;
    for (int i = 0; i < kCycles; ++i)
        cycle();
    const long grown = static_cast<long>(HeldBytes()) - static_cast<long>(before);
    QAccessible::installUpdateHandler(nullptr);
    // A leak of one small allocation a cycle would show as some 50 kB.
    EXPECT_LT(grown, 8 * 1024) << grown / kCycles << " bytes a cycle";
}
