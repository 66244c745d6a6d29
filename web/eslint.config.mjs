// ESLint's recommended rules: on the page's scripts (page/*.js, jahrgang/*.js: classic scripts
// in the browser, put into the page's one script by the build), and on the tests' and
// benchmarks' modules (node, with functions that run in the page). The page's scripts declare
// with const and let only, const wherever a name keeps its value; they neither destructure in a
// declaration, nor spread into an object literal, nor chain optionally (?.): the JavaScript
// optimizer of emcc 3.1.6 (its elimination of dead code over the whole script, then the
// whitespace taken out) drops the first and fails on the others.
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['node_modules/'] },
    js.configs.recommended,
    {
        files: ['**/*.js'],
        languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: globals.browser },
        rules: {
            'no-var': 'error',
            'prefer-const': 'error',
            'no-restricted-syntax': ['error',
                { selector: "VariableDeclarator[id.type!='Identifier']", message: 'emcc 3.1.6 drops declarations that destructure.' },
                { selector: 'ObjectExpression > SpreadElement', message: 'emcc 3.1.6 fails on spread into an object literal: use Object.assign.' },
                { selector: 'ChainExpression', message: 'emcc 3.1.6 fails on optional chaining (?.).' }],
        },
    },
    {
        files: ['**/*.mjs'],
        languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    },
];
