#!/usr/bin/python3
"""Runs GNOME's screen reader Orca as /usr/bin/orca does, but without a speech server: every
utterance Orca would speak (and every key it would echo) is written to TRANSCRIPT instead, one
"SPEECH OUTPUT: '...'" line each, as soon as it is said.
    orca_without_speech.py TRANSCRIPT [ORCA OPTIONS...]
Unlike /usr/bin/orca it neither looks for nor is seen as another Orca of the same user (it keeps
its own process name), so that it runs beside a user's Orca or a parallel test's."""
import logging
import sys

from orca import speech

ORCA = "/usr/bin/orca"


def main():
    transcript = logging.FileHandler(sys.argv[1], encoding="utf-8")  # flushed after each line
    log = logging.getLogger("orca-transcript")
    log.setLevel(logging.INFO)
    log.addHandler(transcript)
    log.propagate = False
    speech.log = log  # every utterance passes through speech.log.info
    speech._initSpeechServer = lambda *args: None  # pylint: disable=protected-access

    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)  # pylint: disable=exec-used
    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: None
    sys.argv = [ORCA] + sys.argv[2:]
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
