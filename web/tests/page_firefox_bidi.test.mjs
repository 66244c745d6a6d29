// The page in headless Firefox ESR, driven over WebDriver BiDi, opened from disk: every click
// scenario at the designed window's size and on a phone held upright, and no console error.
// Usage: node page_firefox_bidi.test.mjs PAGE.html CLICK_SCENARIOS.txt SCREENSHOT_DIR
import { openInFirefox } from './harness/firefox_bidi.mjs';
import { definePageTests } from './page_in_engine.mjs';

definePageTests({
    engine: 'Firefox',
    open: openInFirefox,
    viewports: [
        { width: 1000, height: 589, designedSizes: true },
        { width: 390, height: 844, designedSizes: false },
    ],
    watchdogMs: 150000,
});
