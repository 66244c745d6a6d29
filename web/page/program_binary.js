// Hands emscripten's loader the program's WebAssembly before it asks for it: the build packs it
// deflated and base64-encoded in place of the mark below (web/page/pack-program.mjs), and it is
// inflated here, once, as the page's script starts.
/* global Module, inflateRaw */

Module.wasmBinary = inflateRaw(Uint8Array.from(atob('@PROGRAM_DEFLATED@'), function(c) {
    return c.charCodeAt(0);
}));
