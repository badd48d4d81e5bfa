// The batch command in the worker, and the CSV text it reads and writes.

// Calls into the worker; each call returns a promise of its answer.
export class BatchWorker {
  constructor(worker) {
    this.worker = worker;
    this.nextId = 1;
    this.waiting = new Map();
    this.worker.onmessage = (event) => {
      const resolve = this.waiting.get(event.data.id);
      this.waiting.delete(event.data.id);
      if (resolve) resolve(event.data);
    };
  }

  call(request) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.waiting.set(id, resolve);
      this.worker.postMessage({ ...request, id });
    });
  }

  run(args, csv) {
    return this.call({ kind: "run", args, csv });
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
