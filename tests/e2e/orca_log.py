#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What was heard, read from speech-dispatcher's log (LogLevel 5).

Each utterance starts where the log shows it marked for the voice; it was heard whole when the
playback reports its end, cut when the playback detects a stop (a CANCEL) first.

  orca_log.py lines LOG              how many lines LOG has now
  orca_log.py heard LOG AFTER REGEX  exit 0 when an utterance that started after line AFTER and
                                     matches REGEX was heard whole; prints it
  orca_log.py said LOG AFTER         the utterances that started after line AFTER, one a line
  orca_log.py summary LOG            every utterance, one a line, as whole or cut
"""
import re
import sys

START = re.compile(r"MSG after index marking: \|(.*)\|")
END = re.compile(r"playback thread reporting end")
MARK = re.compile(r"<[^>]*>")


def utterances(log):
    said = []  # [line, text, whole]
    with open(log, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            started = START.search(line)
            if started:
                # Orca hands the voice the ASCII comma for the Chinese one.
                text = MARK.sub("", started.group(1)).replace(",", "，")
                said.append([number, text, False])
            elif END.search(line) and said:
                said[-1][2] = True
    return said


def main():
    command, log = sys.argv[1], sys.argv[2]
    if command == "lines":
        with open(log, encoding="utf-8", errors="replace") as f:
            print(sum(1 for _ in f))
        return 0
    if command == "heard":
        after, pattern = int(sys.argv[3]), re.compile(sys.argv[4])
        for number, text, whole in utterances(log):
            if number > after and whole and pattern.search(text):
                print(text)
                return 0
        return 1
    if command == "said":
        for number, text, _ in utterances(log):
            if number > int(sys.argv[3]):
                print(text)
        return 0
    if command == "summary":
        for _, text, whole in utterances(log):
            print(f"{'whole' if whole else 'cut  '} {text}")
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
