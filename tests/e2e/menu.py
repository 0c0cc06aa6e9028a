"""The program's main window and its menu, as a user reaches a dialog through them."""

MAIN_CAPTION = "Вычисление физических формул"


def open_from_menu(desktop, dialog):
    """The dialog's X window, opened from the menu with the keyboard, once it is active; the
    dialog as dialog_facts.menu_path gives it."""
    main = desktop.window(MAIN_CAPTION)
    desktop.run("xdotool", "windowactivate", "--sync", main)
    desktop.key(f"alt+{dialog['menu']}", *["Down"] * dialog["item"], "Return")
    window = desktop.window(dialog["caption"])
    desktop.active(window)
    return window
