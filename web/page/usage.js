// What the batch's --help text tells the page: the words of its --solver
// option (none when the build has no such option) and the explanation of
// each output column.

export function solverWords(usage) {
  const match = usage.match(/--solver[ =]([a-z-]+(?:\|[a-z-]+)*)/);
  return match ? match[1].split("|") : [];
}

// The explanations of the output columns, by their names for --units inch.
export function outputHelp(usage) {
  const help = new Map();
  const lines = usage.split("\n");
  const start = lines.findIndex((line) => line.startsWith("Output columns"));
  if (start < 0) return help;
  let name = null;
  for (const line of lines.slice(start + 1)) {
    const entry = line.match(/^ {2}(\S+)\s*(.*)$/);
    const more = line.match(/^ {20}(.*)$/);
    if (more && name) {
      help.set(name, `${help.get(name)} ${more[1]}`.trim());
    } else if (entry) {
      name = entry[1];
      help.set(name, entry[2]);
    } else {
      name = null;
    }
  }
  return help;
}

// The name a column has in a run in inches, where --help names it.
export function inchName(column) {
  return column.replace(/_(mil|mm)$/, "_in");
}
