// ESLint's recommended rules: on the page's scripts (page/*.js, jahrgang/*.js: classic scripts
// in the browser, put into the page's one script by the build), and on the tests' and
// benchmarks' modules (node, with functions that run in the page).
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['node_modules/'] },
    js.configs.recommended,
    {
        files: ['**/*.js'],
        languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: globals.browser },
    },
    {
        files: ['**/*.mjs'],
        languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    },
];
