# frame_timing.awk: reads a log of morva-frame-watch for the prepared capture (a press of the
# left spin button, then the click that turns the dice of `order`, the computer's wait if
# `wait` seconds, its blinking cell and its die) and prints one line for each picture that
# came out of order or sooner than its pauses allow, then a line "figures ..." of what it
# measured. Variables: step (ms a captured die), blink (ms a blink step), wait (seconds),
# slack (ms that the X server may be late with the first frame of a course), placed ("X Y"
# of the clicked cell) and order ("X Y,X Y,..." the captured cells in turn).
# Only lower bounds, each counted from the first frame of its course (the press, the
# click): a busy machine makes any picture later, and a timer that keeps its schedule may
# bring a step sooner after a late one, but no picture comes before the sum of the pauses
# that lead to it.

function fail(message) {
  print message
  failures++
}

function median(values, count,    sorted, i, j, swap) {
  for (i = 1; i <= count; i++) sorted[i] = values[i]
  for (i = 1; i <= count; i++) {
    for (j = i + 1; j <= count; j++) {
      if (sorted[j] < sorted[i]) {
        swap = sorted[i]; sorted[i] = sorted[j]; sorted[j] = swap
      }
    }
  }
  return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
}

BEGIN {
  captures = split(order, captured, ",")
  for (i = 1; i <= captures; i++) place[captured[i]] = i
}

$2 == "area" {
  lines[$3]++
  area_time[$3, lines[$3]] = $1
  area_yellow[$3, lines[$3]] = $4
}

$2 == "cell" {
  cell = $3 " " $4
  changes++
  change_time[changes] = $1
  change_cell[changes] = cell
  change_kind[changes] = $5
}

END {
  # The spin button shows pressed, and after its pause released with the die's faces turned.
  if (lines["spin"] < 2) fail("the spin button changed " lines["spin"] + 0 " times, not pressed and released")
  pressed = area_time["spin", 1]
  if (area_time["spin", 2] < pressed + spin - slack)
    fail("the spin button was released " area_time["spin", 2] - pressed " ms after its press")
  if (lines["net"] < 1) fail("the spin button turned no face of the next die")
  if (area_time["net", 1] < pressed + spin - slack)
    fail("the next die's faces turned " area_time["net", 1] - pressed " ms after the press")

  # The placed die comes with the first captured die, then each captured die after its pause.
  for (i = 1; i <= changes; i++) {
    if (change_cell[i] == placed && change_kind[i] == "white") {
      first = i
      break
    }
  }
  if (!first) {
    fail("the clicked cell never showed the white die")
    exit 1
  }
  start = change_time[first]
  shown = 0
  for (i = first + 1; i <= changes && shown < captures; i++) {
    if (change_cell[i] == placed) continue
    shown++
    turned[shown] = change_time[i]
    if (change_cell[i] != captured[shown] || change_kind[i] != "white") {
      fail("captured die " shown ": cell " change_cell[i] " showed " change_kind[i] \
        ", not cell " captured[shown] " white")
    }
  }
  if (shown < captures) fail("only " shown " of the " captures " captured dice showed")
  last = first + shown
  if (turned[1] < start) fail("the first captured die showed before the placed die")
  for (k = 2; k <= shown; k++) {
    gaps[k - 1] = turned[k] - turned[k - 1]
    if (gaps[k - 1] < 0) fail("captured die " k " showed before the one before it")
    if (turned[k] - start < (k - 1) * step - slack)
      fail("captured die " k " showed " turned[k] - start " ms after the placed die")
  }
  # The last captured die's pause over.
  ended = start + shown * step

  # The new next die shows once the last captured die's pause is over.
  if (lines["net"] < 2) fail("no new next die showed after the captures")
  else if (area_time["net", 2] < ended - slack)
    fail("the new next die showed " area_time["net", 2] - start " ms after the placed die")

  # The wait bar grows a step each second, from the end of the captures.
  blink_start = ended
  if (wait > 0) {
    for (s = 1; s <= wait; s++) {
      if (lines["wait"] < s) {
        fail("the wait bar took " lines["wait"] + 0 " steps, not " wait)
        break
      }
      if (area_time["wait", s] < ended + 1000 * s - slack)
        fail("wait step " s " showed " area_time["wait", s] - start " ms after the placed die")
      if (area_yellow["wait", s] <= (s > 1 ? area_yellow["wait", s - 1] : 0))
        fail("wait step " s " did not grow the bar")
    }
    # The blink's first step comes with the end of the wait, its timer started there.
    blink_start = ended + 1000 * wait - blink
  }

  # The computer's cell: yellow, background, yellow, then its die, each a blink step apart.
  for (i = last + 1; i <= changes; i++) {
    if (change_kind[i] == "yellow") {
      target = change_cell[i]
      break
    }
  }
  if (target == "") {
    fail("no cell blinked after the captures")
  } else {
    split("yellow empty yellow red", expected, " ")
    n = 0
    for (i = last + 1; i <= changes && n < 4; i++) {
      if (change_cell[i] != target) continue
      n++
      blinked[n] = change_time[i]
      if (change_kind[i] != expected[n])
        fail("blink step " n " on " target " showed " change_kind[i] ", not " expected[n])
      if (blinked[n] < blink_start + n * blink - slack)
        fail("blink step " n " showed " blinked[n] - start " ms after the placed die")
    }
    if (n < 4) fail("the computer's cell " target " changed " n " times, not 4")
    for (s = 1; s < n; s++) blink_gaps[s] = blinked[s + 1] - blinked[s]
  }

  printf "figures: spin press %d ms, %d dice turned over %d ms (median step %d ms)", \
    area_time["spin", 2] - pressed, shown, turned[shown] - turned[1], median(gaps, shown - 1)
  if (wait > 0) printf ", wait %d ms", area_time["wait", wait] - turned[shown]
  if (n > 1) printf ", blink median step %d ms", median(blink_gaps, n - 1)
  printf "\n"
  printf("medians: %d %d\n", median(gaps, shown - 1), n > 1 ? median(blink_gaps, n - 1) : 0)
  exit failures > 0
}
