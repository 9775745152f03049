#!/usr/bin/python3
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts KWin for the end-to-end tests with XWayland on a display of its
own: the listening sockets of the first free display number (the file
/tmp/.X11-unix/XN, the abstract socket and the lock /tmp/.XN-lock) are made
here and handed to KWin, which starts Xwayland on them when a client first
connects. The number is written to DISPLAY_FILE before KWin starts, and
a cookie for it to the file XAUTHORITY names, which Xwayland is given.
    kwin-with-xwayland.py DISPLAY_FILE KWIN [KWIN ARGUMENTS...]
"""
import os
import secrets
import socket
import subprocess
import sys


def listening(address):
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.bind(address)
    sock.listen(16)
    sock.set_inheritable(True)
    return sock


def claim_display():
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    for number in range(1, 100):
        lock = f"/tmp/.X{number}-lock"
        path = f"/tmp/.X11-unix/X{number}"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        try:
            abstract = listening("\0" + path)
        except OSError:
            os.unlink(lock)
            continue
        if os.path.exists(path):
            os.unlink(path)
        return number, [listening(path), abstract]
    sys.exit("kwin-with-xwayland: no free X display number")


def main():
    display_file, kwin, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    number, sockets = claim_display()
    subprocess.run(["xauth", "-f", os.environ["XAUTHORITY"], "add", f":{number}", ".", secrets.token_hex(16)],
                   check=True, stdout=subprocess.DEVNULL)
    with open(display_file + ".part", "w") as out:
        out.write(f"{number}\n")
    os.rename(display_file + ".part", display_file)
    fds = []
    for sock in sockets:
        fds += ["--xwayland-fd", str(sock.fileno())]
    # exec keeps this process's id: the test ends KWin by it.
    os.execv(kwin, [kwin] + arguments + ["--xwayland-display", f":{number}"] + fds)


main()
