// What the page's C++ does to the window's document (page_dom.h, through the bindings in
// page_dom.cpp), on the window's elements by their place in layout::kLayout. Its state is this
// one object. Beside it, pageWindow: all that the year group view does with the window.
//
// Needs: the window's markup (page_markup.cpp) and the shell's #frame and #verdicts.
// Gives the page's C++: pageDom. Gives the year group view (web/jahrgang): pageWindow.
/* exported pageDom, pageWindow */

const pageDom = {
    elements: [],         // the window's elements by their place in the layout table
    dismissNotice: null,  // removes the notice after the closing picture, while it shows
};

// Finds the window's elements by their names and makes each one whose flag is "1" call
// click(place).
pageDom.find = function(names, clickable, click) {
    pageDom.elements = names.map((name) => document.getElementById(name));
    pageDom.elements.forEach((element, place) => {
        if (clickable[place] === '1') {
            element.addEventListener('click', () => click(place));
        }
    });
};

pageDom.setFace = function(place, bold, pixels) {
    const element = pageDom.elements[place];
    element.style.fontWeight = bold ? 'bold' : 'normal';
    if (pixels)
        element.style.fontSize = `var(--font-${pixels},${pixels}px)`;
    element.setAttribute('aria-pressed', bold ? 'true' : 'false');
};

pageDom.setHidden = function(place, hidden) {
    pageDom.elements[place].hidden = !!hidden;
};

pageDom.setHint = function(place, text, name) {
    const element = pageDom.elements[place];
    element.textContent = text;
    if (text === '') {
        element.setAttribute('aria-hidden', 'true');
        element.setAttribute('tabindex', '-1');
        element.removeAttribute('aria-label');
    } else {
        element.removeAttribute('aria-hidden');
        element.removeAttribute('tabindex');
        element.setAttribute('aria-label', name);
    }
};

// A sentence said twice in a row is told apart by a no-break space, so that it is read again.
pageDom.announce = function(text) {
    const region = document.getElementById('verdicts');
    region.textContent = region.textContent === text ? `${text}\u00a0` : text;
};

pageDom.closeOrNotify = function(text) {
    window.close();
    document.getElementById('verdicts').textContent = '';
    if (pageDom.dismissNotice)
        pageDom.dismissNotice();
    const notice = document.createElement('div');
    notice.id = 'notice';
    notice.setAttribute('role', 'status');
    notice.textContent = text;
    // Listened for from the window's capture phase: the click on the closing picture that shows
    // the notice has passed it already, the next click, tap or key anywhere removes the notice
    // before it does what it does. So does leaving for the year group view, whose links call
    // pageWindow.dismissNotice.
    const events = ['click', 'keydown'];
    function dismiss() {
        notice.remove();
        events.forEach((type) => window.removeEventListener(type, dismiss, true));
        pageDom.dismissNotice = null;
    }
    events.forEach((type) => window.addEventListener(type, dismiss, true));
    pageDom.dismissNotice = dismiss;
    document.getElementById('frame').appendChild(notice);
    // On a phone the closing picture lies far below the title band.
    notice.scrollIntoView({ block: 'nearest' });
};

pageDom.keepFitted = function(width, height) {
    function fit() {
        const scale = Math.max(0.5, Math.min(innerWidth / width, innerHeight / height));
        const frame = document.getElementById('frame');
        frame.style.width = `${scale * width}px`;
        frame.style.height = `${scale * height}px`;
        pageDom.elements[0].style.transform = `scale(${scale})`;
        pageDom.elements[0].style.setProperty('--ring', `${Math.max(2, 2 / scale)}px`);
    }
    fit();
    window.addEventListener('resize', fit);
};

pageDom.focusQuietly = function(place) {
    const root = document.documentElement;
    if (matchMedia('(pointer: coarse)').matches) {
        root.setAttribute('data-quiet-focus', '');
        window.addEventListener(
            'keydown', () => root.removeAttribute('data-quiet-focus'), { capture: true, once: true });
    }
    pageDom.elements[place].focus();
};

// The shell's script keeps the ids of the clicks that come before the program is ready.
pageDom.answerEarlyClicks = function() {
    const early = window.abiturwahlEarlyClicks || [];
    window.abiturwahlReady = true;
    early.splice(0).forEach((id) => {
        const element = document.getElementById(id);
        if (element)
            element.click();
    });
};

// The window as the year group view uses it (jahrgang_links.js, jahrgang_pupil.js): the view
// touches none of the window's elements itself. The choice of a pupil is clicked in through the
// window's own entries (web/page/main.cpp), which the page's C++ hands the view.
const pageWindow = {
    // Puts `element` (the line that names the pupil whose choice the window shows) right above
    // the window.
    placeAbove(element) {
        const frame = document.getElementById('frame');
        frame.parentNode.insertBefore(element, frame);
    },

    // Empties the line that screen readers hear after a click, so that the sentences of the
    // clicks that put a pupil's choice in are not read.
    hush() {
        document.getElementById('verdicts').textContent = '';
    },

    // Removes the notice after the closing picture, if it shows.
    dismissNotice() {
        if (pageDom.dismissNotice)
            pageDom.dismissNotice();
    },

    // Puts the focus on the window's title (a heading, focusable only for that moment), as the
    // page comes back from the view.
    focusTitle() {
        const title = document.querySelector('#Form1 [role=heading]');
        if (!title)
            return;
        if (!title.hasAttribute('tabindex')) {
            title.setAttribute('tabindex', '-1');
            title.addEventListener('blur', () => title.removeAttribute('tabindex'), { once: true });
        }
        title.focus({ preventScroll: true });
    },
};
