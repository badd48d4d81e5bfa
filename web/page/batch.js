// The batch command in the worker, and the CSV text it reads and writes.

// Calls into a worker running worker.js; each call returns a promise of its
// answer. A worker cannot be interrupted, so a computation that is no longer
// wanted, or that runs past its time limit, ends with the worker: it is
// terminated and a new one loads the module again. Its runs then answer
// {cancelled: true} or {timedOut: true}; other calls move to the new worker.
export class BatchWorker {
  // `worker`: one already started at `startedMs` (the page starts the first
  // early), or none
  constructor(worker = null, startedMs = performance.now()) {
    this.nextId = 1;
    this.waiting = new Map();  // id -> {request, resolve, timer}
    this.restarts = 0;
    this.loads = [];  // each worker's start to its module's load, ms
    this.start(worker ?? new Worker("worker.js"), startedMs);
  }

  start(worker, started = performance.now()) {
    this.worker = worker;
    this.worker.onmessage = (event) => {
      if (event.data.kind === "ready") {
        this.loads.push(performance.now() - started);
        return;
      }
      const call = this.waiting.get(event.data.id);
      this.waiting.delete(event.data.id);
      if (call) {
        clearTimeout(call.timer);
        call.resolve(event.data);
      }
    };
  }

  // Whether a batch run is under way or waiting for the worker.
  get running() {
    return [...this.waiting.values()].some((call) => call.request.kind === "run");
  }

  call(request, limitMs = Infinity) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      const call = { request: { ...request, id }, resolve, timer: null };
      if (Number.isFinite(limitMs)) {
        call.timer = setTimeout(() => this.restart(id, { timedOut: true }), limitMs);
      }
      this.waiting.set(id, call);
      this.worker.postMessage(call.request);
    });
  }

  run(args, csv, limitMs = Infinity) {
    return this.call({ kind: "run", args, csv }, limitMs);
  }

  // Stops the runs: the one `id`, past its limit, answers `answer`, the
  // others {cancelled: true}.
  restart(id = null, answer = null) {
    this.worker.terminate();
    this.restarts += 1;
    this.start(new Worker("worker.js"));
    for (const [key, call] of this.waiting) {
      if (call.request.kind !== "run") {
        this.worker.postMessage(call.request);
        continue;
      }
      clearTimeout(call.timer);
      this.waiting.delete(key);
      call.resolve(key === id ? answer : { cancelled: true });
    }
  }

  // Ends the runs under way, if there are any.
  cancelRuns() {
    if (this.running) this.restart();
  }
}

// The module on the page's own thread, for the closed forms' single rows
// (a fraction of a millisecond, and no wait for the worker's thread);
// null until it has loaded, or when it cannot.
export function loadPageModule() {
  const script = (src) =>
    new Promise((resolve, reject) => {
      const element = document.createElement("script");
      element.src = src;
      element.onload = resolve;
      element.onerror = reject;
      document.head.append(element);
    });
  return script("veltramond.js")
    .then(() => script("batch_module.js"))
    .then(() => createVeltramond())
    .then((m) => ({ run: (args, csv) => runBatchModule(m, args, csv) }))
    .catch(() => null);
}

// One CSV cell: quoted when it holds a comma, a quote or a line end.
export function csvCell(text) {
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

export function csvText(header, rows) {
  const lines = [header, ...rows].map((cells) => cells.map(csvCell).join(","));
  return lines.join("\n") + "\n";
}

// The records of a CSV text (RFC 4180: quoted cells, CR LF or LF ends).
export function parseCsv(text) {
  const records = [];
  let cells = [];
  let cell = "";
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        cell += '"';
        i++;
      } else if (c === '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c === '"') {
      quoted = true;
    } else if (c === ",") {
      cells.push(cell);
      cell = "";
    } else if (c === "\n" || c === "\r") {
      if (c === "\r" && text[i + 1] === "\n") i++;
      cells.push(cell);
      records.push(cells);
      cells = [];
      cell = "";
    } else {
      cell += c;
    }
  }
  if (cell !== "" || cells.length > 0) {
    cells.push(cell);
    records.push(cells);
  }
  return records;
}

// The rows of a batch output as objects keyed by column name, with the
// header in its order.
export function outputRows(text) {
  const records = parseCsv(text);
  if (records.length === 0) return { header: [], rows: [] };
  const header = records[0];
  const rows = records.slice(1).map((cells) => {
    const row = {};
    header.forEach((name, i) => (row[name] = cells[i] ?? ""));
    return row;
  });
  return { header, rows };
}
