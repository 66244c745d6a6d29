// The keyboard's focus ring as seen: two pictures of one button's box (harness/png.mjs), before
// and after it took the focus, compared pixel by pixel.

// WCAG's relative luminance and contrast ratio of two [r, g, b] colours.
function luminance(rgb) {
    const [r, g, b] = rgb.map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
export function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// How wide the ring is, in pixels, where the middle row crosses the left side and the middle
// column the top side: the pixels that stand out by 3:1 or more from what the unfocused button
// showed there (its border and face). Both pictures have the same size.
export function ringWidths(before, after) {
    const count = (points) => {
        let best = 0;
        let run = 0;
        for (const [x, y] of points) {
            run = contrast(before.pixel(x, y), after.pixel(x, y)) >= 3 ? run + 1 : 0;
            best = Math.max(best, run);
        }
        return best;
    };
    const row = Math.floor(before.height / 2);
    const column = Math.floor(before.width / 2);
    const along = (n, point) => Array.from({ length: n }, (_, i) => point(i));
    return {
        left: count(along(Math.floor(before.width / 3), (x) => [x, row])),
        top: count(along(Math.floor(before.height / 3), (y) => [column, y])),
    };
}
