#include "ui/taskbar.h"

#include <windows.h>
#include <shobjidl.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "ui/hidden_owner.h"

namespace ui {
namespace {

// The taskbar's own list: the button it made for this show goes.
void DeleteTaskbarButton(HWND window) {
    ITaskbarList *taskbar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                IID_ITaskbarList, reinterpret_cast<void **>(&taskbar))))
        return;
    if (SUCCEEDED(taskbar->HrInit())) taskbar->DeleteTab(window);
    taskbar->Release();
}

}  // namespace

void KeepOffTaskbar(QWidget *window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return;
    // Windows gives a button to every shown window without an owner. An owned window stays
    // in front of its owner only; the owner is never shown, so the program's windows still
    // come to the front by a click, each on its own.
    QWindow *handle = window->windowHandle();
    if (!handle || handle->transientParent() == HiddenOwner()) return;
    handle->setTransientParent(HiddenOwner());
    DeleteTaskbarButton(reinterpret_cast<HWND>(window->winId()));
}

}  // namespace ui
