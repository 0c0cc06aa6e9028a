"""signing_test.py WORK TEMPLATE OSSLSIGNCODE BUILD_CERT=[CERT] FOLDER ZIP INSTALLER CMAKE PACKAGES_CMAKE
                   PACKAGE_ARGUMENT...

Without a certificate, the build's packages carry no signature at all: no program or library
in the folder or the zip, not the installer, not the uninstaller it writes (a build configured
with a certificate, BUILD_CERT=CERT, is not checked so). With a throw-away certificate, its key
under a password, and a timestamp server of the test's own (openssl ts behind a local HTTP
server, as a school's would be reached by PHYSCALC_SIGN_TIMESTAMP), packages.cmake with the
build's arguments signs every one of them so that each verifies against that certificate,
with an RFC 3161 timestamp and a description in printable ASCII ("physcalc Setup" for the
installer and the uninstaller, which UAC names), and so are the plug-ins that the installer and
the uninstaller unpack and load (read from them with 7-Zip); a wrong password stops it, and
so does a certificate without a timestamp server; it leaves no password behind.
"""
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import threading
import zipfile

from harness.wine_prefix import Prefix, StepFailed

PASSWORD = "пароль школы"
TSA_NAME = "physcalc test TSA"


def signature_size(data):
    """The size of a PE file's certificate table (its security directory), or None when the
    data is no PE file."""
    if data[:2] != b"MZ":
        return None
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        return None
    optional = header + 24
    directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
    return struct.unpack_from("<II", data, directories + 4 * 8)[1]


def programs(folder, zip_path, installer, uninstaller):
    """Every PE file shipped, by a name, with its contents."""
    found = {}
    for top, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(top, name), "rb") as file:
                found[os.path.relpath(os.path.join(top, name), folder)] = file.read()
    with zipfile.ZipFile(zip_path) as archive:
        for name in archive.namelist():
            found["zip: " + name] = archive.read(name)
    for path in (installer, uninstaller):
        with open(path, "rb") as file:
            found[os.path.basename(path)] = file.read()
    found = {name: data for name, data in found.items() if signature_size(data) is not None}
    expected = {"physcalc.exe", "Qt6Core.dll", os.path.join("platforms", "qwindows.dll"),
                "zip: physcalc/physcalc.exe", os.path.basename(installer), "uninstall.exe"}
    if not expected <= set(found):
        raise StepFailed(f"programs found: {sorted(found)}, expected at least {sorted(expected)}")
    return found


def installed_uninstaller(prefix, installer, *switches):
    """The uninstaller the installer writes, installed silently into a folder of its own."""
    folder = switches[-1][len("/D="):]
    status = prefix.wine(installer, "/S", *switches)
    if status != 0:
        raise StepFailed(f"{installer} /S {' '.join(switches)} ended with status {status}")
    return prefix.unix(*folder[3:].split("\\"), "uninstall.exe")


class TimestampServer:
    """An RFC 3161 time-stamping authority on a local port: openssl ts answers each query."""

    def __init__(self, work):
        self.certificate = os.path.join(work, "tsa.pem")
        key = os.path.join(work, "tsa-key.pem")
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", f"/CN={TSA_NAME}",
                "-addext", "extendedKeyUsage=critical,timeStamping", "-keyout", key, "-out", self.certificate)
        with open(os.path.join(work, "tsa-serial"), "w") as serial:
            serial.write("01\n")
        config = os.path.join(work, "tsa.cnf")
        with open(config, "w") as settings:
            settings.write(f"[tsa]\ndefault_tsa = physcalc\n[physcalc]\nserial = {work}/tsa-serial\n"
                           f"signer_cert = {self.certificate}\nsigner_key = {key}\n"
                           "signer_digest = sha256\ndefault_policy = 1.2.3.4.1\n"
                           "digests = sha256, sha384, sha512\ness_cert_id_alg = sha256\n")

        class Answer(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = self.rfile.read(int(self.headers["Content-Length"]))
                reply = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile",
                                        "/dev/stdin", "-out", "/dev/stdout"],
                                       input=query, capture_output=True, check=True).stdout
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

            def log_message(self, *_):
                pass

        self.server = http.server.HTTPServer(("127.0.0.1", 0), Answer)
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()


def openssl(*arguments):
    subprocess.run(["openssl", *arguments], check=True, capture_output=True)


def verify(osslsigncode, certificate, timestamps, path):
    """The signature's description when the file verifies against the certificate with a
    timestamp of the test's server, else None."""
    done = subprocess.run([osslsigncode, "verify", "-CAfile", certificate, "-TSA-CAfile", timestamps,
                           "-in", path], capture_output=True)
    shown = done.stdout
    if (done.returncode != 0 or b"Signature verification: ok" not in shown
            or b"Timestamp verified using" not in shown or f"/CN={TSA_NAME}".encode() not in shown):
        return None
    description = re.search(rb"Text description: ([^\n]*)\n", shown)
    return description[1] if description else b""


def plugins(installer, into):
    """The plug-ins an NSIS installer or uninstaller unpacks into $PLUGINSDIR, by path."""
    subprocess.run(["7z", "x", "-y", f"-o{into}", installer], check=True, capture_output=True)
    folder = os.path.join(into, "$PLUGINSDIR")
    found = {os.path.join(folder, name) for name in os.listdir(folder) if name.lower().endswith(".dll")}
    if not found:
        raise StepFailed(f"no plug-ins in {installer}")
    return found


def sign_copy(cmake, sign_cmake, osslsigncode, path, certificate, key, password, timestamp):
    env = dict(os.environ, PHYSCALC_SIGN_PASSWORD=password)
    return subprocess.run([cmake, f"-DFILE={path}", f"-DOSSLSIGNCODE={osslsigncode}", f"-DCERT={certificate}",
                           f"-DKEY={key}", f"-DTIMESTAMP={timestamp}", "-P", sign_cmake],
                          env=env, capture_output=True).returncode


def main(work, template, osslsigncode, build_cert, folder, zip_path, installer, cmake, packages_cmake,
         *package_arguments):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    with Prefix.copy_of(template, os.path.join(work, "wine")) as prefix:
        if build_cert.partition("=")[2]:
            print("the build is configured with a certificate: its own packages are signed")
        else:
            uninstaller = installed_uninstaller(prefix, installer, r"/D=C:\unsigned\physcalc")
            for name, data in programs(folder, zip_path, installer, uninstaller).items():
                if signature_size(data):
                    failures.append(f"the build's {name} carries a signature")

        signed = os.path.join(work, "signed")
        os.makedirs(signed)
        certificate, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
        openssl("req", "-x509", "-newkey", "rsa:2048", "-days", "1", "-subj", "/CN=physcalc test signer",
                "-addext", "extendedKeyUsage=codeSigning", "-keyout", key, "-out", certificate,
                "-passout", f"pass:{PASSWORD}")
        timestamps = TimestampServer(work)
        outputs = {"FOLDER": os.path.join(signed, "physcalc"), "FILES": os.path.join(signed, "files.nsh"),
                   "ZIP_FILE": os.path.join(signed, "physcalc.zip"),
                   "INSTALLER": os.path.join(signed, "physcalc-setup.exe")}
        subprocess.run([cmake, *package_arguments, *(f"-D{name}={path}" for name, path in outputs.items()),
                        f"-DCERT={certificate}", f"-DKEY={key}", f"-DTIMESTAMP={timestamps.address}",
                        "-P", packages_cmake], env=dict(os.environ, PHYSCALC_SIGN_PASSWORD=PASSWORD),
                       check=True, stdout=subprocess.DEVNULL, timeout=280)
        uninstaller = installed_uninstaller(prefix, outputs["INSTALLER"], "/CurrentUser",
                                            r"/D=C:\signed\physcalc")
        unpacked = os.path.join(work, "unpacked")
        for name, data in programs(outputs["FOLDER"], outputs["ZIP_FILE"], outputs["INSTALLER"],
                                   uninstaller).items():
            path = os.path.join(unpacked, name.replace(":", "").replace(" ", "_"))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as file:
                file.write(data)
            description = verify(osslsigncode, certificate, timestamps.certificate, path)
            if description is None:
                failures.append(f"{name} is not signed with the certificate and timestamped")
            elif not re.fullmatch(rb"[ -~]+", description):
                failures.append(f"{name}'s signature describes it as {description!r}, not in ASCII")
            elif name in ("physcalc-setup.exe", "uninstall.exe") and description != b"physcalc Setup":
                failures.append(f"{name}'s signature describes it as {description!r}")
        for name, program in (("installer", outputs["INSTALLER"]), ("uninstaller", uninstaller)):
            for plugin in plugins(program, os.path.join(unpacked, name + "-plugins")):
                if verify(osslsigncode, certificate, timestamps.certificate, plugin) is None:
                    failures.append(f"the {name}'s plug-in {os.path.basename(plugin)} is not signed")

        copy = os.path.join(signed, "wrong-password.exe")
        shutil.copy(installer, copy)
        sign_cmake = os.path.join(os.path.dirname(packages_cmake), "sign.cmake")
        if sign_copy(cmake, sign_cmake, osslsigncode, copy, certificate, key, "не тот", timestamps.address) == 0:
            failures.append("signed with a wrong password")
        if sign_copy(cmake, sign_cmake, osslsigncode, copy, certificate, key, PASSWORD, "") == 0:
            failures.append("signed without a timestamp server")
        timestamps.server.shutdown()
        left = [os.path.join(top, name) for top, _, names in os.walk(signed) for name in names
                if name.endswith((".password", ".signed"))]
        if left:
            failures.append(f"the signing left its password or its output behind: {left}")
    if failures:
        raise StepFailed("\n".join(failures))
    shutil.rmtree(work)
    print("unsigned without a certificate; signed and timestamped with one: folder, zip, installer, uninstaller")


if __name__ == "__main__":
    main(*sys.argv[1:])
