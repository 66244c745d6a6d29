// The page in WebKitGTK (MiniBrowser under WebKitWebDriver, in an Xvfb of its own), opened from
// disk: every click scenario at the designed window's size and as narrow as MiniBrowser's window
// goes (its toolbar keeps it about 447 CSS pixels wide, where a phone held upright has 390), and
// no error the page could record.
// Usage: node page_webkit.test.mjs PAGE.html CLICK_SCENARIOS.txt SCREENSHOT_DIR
import { openInWebKit } from './harness/webkit.mjs';
import { definePageTests } from './page_in_engine.mjs';

definePageTests({
    engine: 'WebKit',
    open: openInWebKit,
    viewports: [
        { width: 1000, height: 589, designedSizes: true },
        { width: 390, height: 844, designedSizes: false },
    ],
    widest: 90,
    watchdogMs: 150000,
});
