// The status of the results: what the shown cells belong to, in words, and
// in the results section's data-state attribute:
//   loading    the models are loading, nothing is shown yet
//   computing  an input changed: the cells shown are those of the last line
//              computed, until the new row arrives
//   current    the cells are the batch's row for the line as the form reads
//   refused    the batch refused the row (its status says why)
//   timed-out  the row ran past the time limit and was stopped

let ticking = null;  // the computing state's clock

function setState(section, box, state) {
  clearInterval(ticking);
  ticking = null;
  section.dataset.state = state;
  box.className = state;
  box.replaceChildren();
}

function paragraph(className, text = "") {
  const p = document.createElement("p");
  p.className = className;
  p.textContent = text;
  return p;
}

// `how`: the solver's name; `limitS`: when it will give up, for a row in
// the worker (null: a row on the page's thread, over at once).
export function showComputing(section, box, how, limitS) {
  const hadCells = section.dataset.state !== "loading";
  setState(section, box, "computing");
  const words = paragraph("status-words", `Computing with the ${how}…`);
  words.id = "status-words";
  box.append(words);
  if (hadCells) box.append(paragraph("status-raw", "The results below are those of the last line computed."));
  if (limitS === null) return;
  // the seconds so far, off the live region: a screen reader hears the words once
  const clock = paragraph("status-clock");
  clock.setAttribute("aria-hidden", "true");
  box.append(clock);
  const started = performance.now();
  const tick = () => {
    const s = Math.floor((performance.now() - started) / 1000);
    clock.textContent = s >= 1 ? `${s} s; it stops at ${limitS} s.` : "";
  };
  tick();
  ticking = setInterval(tick, 1000);
}

// The batch's row: its status in words and as the batch writes it.
export function showRow(section, box, status) {
  const ok = status === "ok";
  setState(section, box, ok ? "current" : "refused");
  const words = paragraph(
    "status-words",
    ok ? "Computed: every result below belongs to this line." : `Not computed: ${status.replace(/^row \d+: /, "")}.`,
  );
  words.id = "status-words";
  const raw = paragraph("status-raw");
  raw.innerHTML = "Batch status: <code></code>";
  const code = raw.querySelector("code");
  code.dataset.column = "status";
  code.textContent = status;
  box.append(words, raw);
}

// A run that wrote no row: the batch's messages.
export function showNoRow(section, box) {
  setState(section, box, "refused");
  const words = paragraph("status-words", "Not computed.");
  words.id = "status-words";
  box.append(words);
}

// A row stopped at the time limit, with the offer of the closed forms
// (`onClosedForms`; none when the row already used them).
export function showTimedOut(section, box, how, limitS, onClosedForms) {
  setState(section, box, "timed-out");
  const words = paragraph(
    "status-words",
    `Not computed: the ${how} took longer than ${limitS} s on this line and was stopped.`,
  );
  words.id = "status-words";
  box.append(words);
  if (!onClosedForms) return;
  const offer = paragraph("status-raw", "Change an input, or compute this line by the closed forms: ");
  const button = document.createElement("button");
  button.type = "button";
  button.id = "use-closed-forms";
  button.textContent = "Use the closed forms";
  button.addEventListener("click", onClosedForms);
  offer.append(button);
  box.append(offer);
}
