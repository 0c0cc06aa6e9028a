"""The registered dialogs as the program's tables give them, read from the JSON that
tools/dialog_facts prints: given the tool, it is run; given a .json file, it is read."""
import json
import subprocess


def read(path):
    if path.endswith(".json"):
        with open(path, encoding="utf-8") as facts:
            return json.load(facts)
    done = subprocess.run([path], capture_output=True, check=True)
    return json.loads(done.stdout.decode("utf-8"))


def menu_path(dialog):
    """How User.open reaches the dialog: its drop-down's access key and the item's place."""
    menu = dialog["menu"]
    return dict(menu=menu["accessKey"], item=menu["index"], caption=dialog["caption"],
                name=dialog["name"])
