// One run of veltramond-batch in the WebAssembly module `m` (made by
// createVeltramond of veltramond.js): shared by the worker and the page.
globalThis.runBatchModule = (m, args, csv) => {
  const started = performance.now();
  const status = m.ccall("veltramond_run", "number", ["string", "string"], [args.join("\n"), csv]);
  return {
    status,
    output: m.ccall("veltramond_output", "string", [], []),
    messages: m.ccall("veltramond_messages", "string", [], []),
    computeMs: performance.now() - started,
  };
};
