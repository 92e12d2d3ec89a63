#!/bin/bash
# The double-copy look-up of lugatix.exe under Wine, on the FreeDict dictionary: from the second
# copy of a word to its entry shown, measured by bench/win/clipboard_latency.cpp from another
# program, in the program folder and Wine session of bench/wine-latency.sh.
# Usage: bench/wine-clipboard.sh [LOCALE]   (tr_TR.UTF-8 by default)
LUGATIX_LATENCY_PROBE=clipboard_latency exec bash "$(dirname "${BASH_SOURCE[0]}")/wine-latency.sh" "$@"
