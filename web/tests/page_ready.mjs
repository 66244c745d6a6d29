// Waiting for the page's program, in any engine: the window is painted from the markup first,
// the program starts after that frame. Runs in the page; resolves once the page's fonts have
// loaded and the program answers clicks.
export async function pageReady() {
    await document.fonts.ready;
    while (!window.abiturwahlReady) await new Promise((resolve) => setTimeout(resolve, 10));
}

// Runs in the page. For every label laid out for several lines ({ name, lines, lineSpacing }):
// the lines its text takes in this engine at the width the build gave it, and, where the build
// drew it narrower, at the next wider step (5 % less narrowing) — the build's choice is right
// when the first fits and the second does not.
export function labelLinesInPage(labels) {
    return labels.map(({ name, lines, lineSpacing }) => {
        const element = document.getElementById(name);
        const count = () => Math.round(element.getBoundingClientRect().height / lineSpacing);
        const built = count();
        const match = /scaleX\(([\d.]+)\)/.exec(element.style.transform);
        let wider = null;
        if (match) {
            const stretch = Math.round(Number(match[1]) * 100);
            const width = element.style.width;
            const designed = parseFloat(width) * stretch / 100;
            element.style.width = `${designed * 100 / (stretch + 5)}px`;
            wider = count();
            element.style.width = width;
        }
        return { name, designed: lines, built, wider };
    });
}

// The labels to check, from the core's layout table (layout.mjs): wrapped and laid out for more
// than one line, as the page's build fits them.
export function wrappedLabels(layout) {
    return layout.records
        .filter((r) => r.kind === 'label' && r.wordWrap && r.caption !== '')
        .map((r) => ({ name: r.name, lineSpacing: 1.149 * r.fontPixels, lines: Math.max(1, Math.round(r.height / (1.149 * r.fontPixels))) }))
        .filter((r) => r.lines > 1);
}

// Checks labelLinesInPage's findings: no label takes more lines than it was laid out for, and
// none is drawn narrower than it needs.
export function labelFittingProblems(found) {
    return found.flatMap(({ name, designed, built, wider }) => [
        ...(built > designed ? [`${name}: ${built} lines, laid out for ${designed}`] : []),
        ...(wider !== null && wider <= designed ? [`${name}: would fit less narrowed`] : []),
    ]);
}

// Runs in the page: whether the notice is there, and the controls (the buttons shown and the
// closing picture) that it covers.
export function noticeCovers() {
    const notice = document.getElementById('notice');
    if (!notice) return null;
    const n = notice.getBoundingClientRect();
    return [...document.querySelectorAll('#Form1 button, #Image2')].filter((e) => e.checkVisibility())
        .filter((e) => {
            const b = e.getBoundingClientRect();
            return b.left < n.right && n.left < b.right && b.top < n.bottom && n.top < b.bottom;
        }).map((e) => e.id);
}
