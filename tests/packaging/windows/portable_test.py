"""portable_test.py ZIP TEMPLATE WORK: the zip holds Qt's Russian texts where the program
loads them, and unpacked where a pupil may put it, a folder with Cyrillic letters and spaces,
it runs and shows its main window, and the program writes nothing outside its folder: the
prefix's files, folders and registry, the home folder and the folder beside it are as
before. (The installer puts in the folder's files, installer_test.py.)"""
import os
import sys
import zipfile

from wine_prefix import Desktop, Prefix, StepFailed, differences, show_main_window, warm

# Where app/qt_translations_windows.cpp looks for them.
RUSSIAN_QT_TEXTS = "physcalc/translations/qtbase_ru.qm"


def main(zip_path, template, work):
    with Prefix(template, work) as prefix, Desktop() as desktop:
        stick = os.path.join(work, "Флешка ученика", "Мои программы")
        with zipfile.ZipFile(zip_path) as archive:
            tops = {name.split("/")[0] for name in archive.namelist()}
            if tops != {"physcalc"}:
                raise StepFailed(f"the zip holds {sorted(tops)}, not the one folder physcalc/")
            if RUSSIAN_QT_TEXTS not in archive.namelist():
                raise StepFailed(f"the zip lacks {RUSSIAN_QT_TEXTS}: Qt's texts would be English")
            archive.extractall(stick)
        beside = sorted(os.listdir(stick))
        folder_before = sorted(os.walk(os.path.join(stick, "physcalc")), key=str)
        warm(desktop, prefix)
        before = prefix.snapshot()
        show_main_window(desktop, prefix, os.path.join(stick, "physcalc", "physcalc.exe"))
        prefix.settle()
        written = differences(before, prefix.snapshot())
        if sorted(os.walk(os.path.join(stick, "physcalc")), key=str) != folder_before:
            written.append("the program's folder changed")
        if sorted(os.listdir(stick)) != beside:
            written.append(f"beside the folder: {sorted(os.listdir(stick))}")
        if written:
            raise StepFailed("the program wrote outside its folder:\n" + "\n".join(written))
    print("the unpacked zip runs from", stick, "and writes nothing")


if __name__ == "__main__":
    main(*sys.argv[1:])
