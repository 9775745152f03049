#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a run an unprivileged user of its own without adding one to the
# machine (as root, after unshare --mount): copies of /etc/passwd and
# /etc/group that name the user are bound over the machine's files, in the
# caller's mount namespace only. A user that exists already is left as it is.
#   namespace-user.sh USER ID
set -euo pipefail
user=$1 id=$2
id -u "$user" >/dev/null 2>&1 && exit 0
accounts=$(mktemp -d)
cp /etc/passwd /etc/group "$accounts/"
echo "$user:x:$id:$id::/nonexistent:/usr/sbin/nologin" >>"$accounts/passwd"
echo "$user:x:$id:" >>"$accounts/group"
mount --bind "$accounts/passwd" /etc/passwd
mount --bind "$accounts/group" /etc/group
