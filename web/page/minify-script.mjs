// Minifies the program's script inside the built page, in place: names (top-level ones too)
// shortened and the code compressed by terser, as emcc would with the Closure Compiler. The
// script is the page's one program: the shell's starter and the tests meet it only through
// properties of window, which keep their names.
//   node minify-script.mjs PAGE   (terser found through NODE_PATH)
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');

const page = process.argv[2];
const html = readFileSync(page, 'utf8');
const start = '<template id="program">\n<script>\n';
const end = '</script>\n</template>';
const from = html.indexOf(start);
const to = html.indexOf(end, from);
if (from < 0 || to < 0 || html.indexOf(start, from + 1) >= 0) {
    throw new Error(`${page}: not one program's script in a <template id="program">`);
}
const script = html.slice(from + start.length, to);
const minified = await minify(script, { compress: { passes: 2 }, mangle: true, toplevel: true });
writeFileSync(page, `${html.slice(0, from + start.length)}${minified.code}\n${html.slice(to)}`);
