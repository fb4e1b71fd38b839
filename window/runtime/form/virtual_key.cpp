// SPDX-License-Identifier: MIT
#include "window/runtime/form/virtual_key.h"

#include <Qt>

#include "window/runtime/form/key_codes.h"

namespace rt {

// Translates a key in two steps: a switch names the keys whose numbers have to be matched one by
// one, then three ranges carry letters, digits and function keys over by arithmetic. A key that
// meets neither gives 0.
int VirtualKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own, so both have to give the Tab code.
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Pause:
            return vbKeyPause;
        case Qt::Key_CapsLock:
            return vbKeyCapital;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        default:
            break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt uses the ASCII capitals
    // The digits are ASCII too: Key_5 is 0x35 and passes unchanged.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    // Relies on both numberings being consecutive: F5 lies 4 past F1 and gives vbKeyF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
    return 0;
}

}  // namespace rt
