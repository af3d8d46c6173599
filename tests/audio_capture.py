#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what the null sink recorded with the samples the window meant to play.

    audio_capture.py EXPECTED CAPTURE

Both are mono s16le at 44100 Hz. The recording must hold two sounds: the whole trace
(as long as the expected one, with its pitch contour window by window) and, after a
gap, the same trace stopped by a second press after about one second.
"""
import array
import sys

RATE = 44100
FRAME = RATE // 100  # 10 ms


def samples(path):
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    return data


def loud_frames(data, threshold=300):
    """Whether each 10 ms frame carries sound (its peak above the threshold)."""
    return [max((abs(v) for v in data[i:i + FRAME]), default=0) > threshold
            for i in range(0, len(data) - FRAME + 1, FRAME)]


def bursts(data, gap_frames=30):
    """Start and end frames of the sounds, joined across gaps shorter than 0.3 s."""
    loud = loud_frames(data)
    found = []
    for i, on in enumerate(loud):
        if not on:
            continue
        if found and i - found[-1][1] <= gap_frames:
            found[-1][1] = i + 1
        else:
            found.append([i, i + 1])
    return found


def pitch(data, start, length):
    """Rising zero crossings per second in data[start:start + length]."""
    crossings = sum(1 for i in range(start + 1, min(start + length, len(data)))
                    if data[i - 1] < 0 <= data[i])
    return crossings * RATE / length


CLICK_FRAME = RATE // 200  # 5 ms
CLICK_STEP = RATE // 1000  # 1 ms


def clicking(data, i):
    """Whether the click's high tone rules the 5 ms from sample i: crossings far above any tone's."""
    return pitch(data, i, CLICK_FRAME) > 1200


def has_click(data, start, length):
    """Whether a click lies in data[start:start + length]."""
    return any(clicking(data, i) for i in range(max(start, 0), start + length - CLICK_FRAME, CLICK_STEP))


def first_click(data, start, end):
    """The sample where the first click begins, to 1 ms, or None."""
    for i in range(start, end - CLICK_FRAME, CLICK_STEP):
        if clicking(data, i):
            return i
    return None


def fail(message):
    print("audio: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    expected, captured = samples(sys.argv[1]), samples(sys.argv[2])
    want = bursts(expected)
    got = bursts(captured)
    print(f"expected sound {[(a / 100, b / 100) for a, b in want]} s, "
          f"recorded {[(a / 100, b / 100) for a, b in got]} s in {len(captured) / RATE:.2f} s")
    if len(want) != 1:
        fail(f"the expected trace is not one sound: {want}")
    if len(got) != 2:
        fail(f"recorded {len(got)} sounds, not the whole trace and the stopped one")
    want_seconds = (want[0][1] - want[0][0]) / 100
    whole = (got[0][1] - got[0][0]) / 100
    stopped = (got[1][1] - got[1][0]) / 100
    if abs(whole - want_seconds) > 0.15:
        fail(f"the whole trace sounded {whole:.2f} s, not {want_seconds:.2f} s")
    if not 0.7 <= stopped <= 1.5:
        fail(f"the stopped trace sounded {stopped:.2f} s, not about 1 s")

    # Window by window, the recorded pitch follows the expected one.
    window = RATE // 10
    # Aligned on the first click: the recording may begin a little into the sound.
    want_click = first_click(expected, want[0][0] * FRAME, want[0][1] * FRAME)
    got_click = first_click(captured, got[0][0] * FRAME, got[0][1] * FRAME)
    if want_click is None or got_click is None:
        fail(f"no click at the curve's first crossing of the x axis (expected at {want_click}, recorded at {got_click})")
    offset = got_click - want_click
    print(f"the recording lags the expected samples by {offset / RATE * 1000:.0f} ms")
    contour = []
    for start in range(want[0][0] * FRAME, want[0][1] * FRAME - window, window):
        # Before the recording began, or before the recorded sound did: a sink waking
        # from suspension may drop the first milliseconds of a sound.
        if start + offset < (got[0][0] + 1) * FRAME:
            continue
        w, g = pitch(expected, start, window), pitch(captured, start + offset, window)
        contour.append((round(w), round(g)))
        # A click (an x-axis crossing) adds crossings of its own; 10 ms of alignment
        # may move it into the next window, so such windows are not compared.
        if has_click(expected, start - FRAME, window + 2 * FRAME):
            continue
        if abs(w - g) > 0.1 * w + 20:
            fail(f"at {start / RATE:.1f} s the pitch is {g:.0f} Hz, not {w:.0f} Hz; contour {contour}")
    low = min(range(len(contour)), key=lambda i: contour[i][1])
    print(f"pitch contour (expected, recorded) Hz: {contour}")
    if not (0 < low < len(contour) - 1 and contour[0][1] > contour[low][1] < contour[-1][1]):
        fail("the recorded pitch does not fall and rise again as the curve does")
    print(f"audio: whole trace {whole:.2f} s, stopped one {stopped:.2f} s, lowest pitch at window {low}")


main()
