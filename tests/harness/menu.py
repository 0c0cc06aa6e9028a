"""The program's main window and its menu, as a user reaches a dialog through them."""
from .desktop import StepFailed, wait_for

MAIN_CAPTION = "Вычисление физических формул"


def open_from_menu(desktop, dialog, activate_main=None):
    """The dialog's X window, opened from the menu with the keyboard, once it is active; the
    dialog as dialog_facts.menu_path gives it. The main window is made active first
    (activate_main does it where a click must, as under Wine without a window manager).

    On a loaded machine the access key can reach the main window before it has the focus,
    and be lost: the menu is then closed and chosen again."""
    main = desktop.window(MAIN_CAPTION)
    keys = [f"alt+{dialog['menu']}", *["Down"] * dialog["item"], "Return"]
    for attempt in range(3):
        if activate_main:
            activate_main(main)
        else:
            desktop.activate(main)
        desktop.key(*keys)
        try:
            window = desktop.window(dialog["caption"], seconds=5)
        except StepFailed:
            desktop.key("Escape", "Escape")
            continue
        desktop.active(window)
        return window
    raise StepFailed(f"{dialog['name']} did not open from the menu in three tries")
