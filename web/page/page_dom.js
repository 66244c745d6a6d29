// What the page's C++ does to the window's document (page_dom.h, through the bindings in
// page_dom.cpp), on the window's elements by their place in layout::kLayout. Its state is this
// one object.
/* exported pageDom */

var pageDom = {
    elements: [],         // the window's elements by their place in the layout table
    dismissNotice: null,  // removes the notice after the closing picture, while it shows
};

// Finds the window's elements by their names and makes each one whose flag is "1" call
// click(place).
pageDom.find = function(names, clickable, click) {
    pageDom.elements = names.map(function(name) { return document.getElementById(name); });
    pageDom.elements.forEach(function(element, place) {
        if (clickable[place] === '1') {
            element.addEventListener('click', function() { click(place); });
        }
    });
};

pageDom.setFace = function(place, bold, pixels) {
    var element = pageDom.elements[place];
    element.style.fontWeight = bold ? 'bold' : 'normal';
    if (pixels)
        element.style.fontSize = 'var(--font-' + pixels + ',' + pixels + 'px)';
    element.setAttribute('aria-pressed', bold ? 'true' : 'false');
};

pageDom.setHidden = function(place, hidden) {
    pageDom.elements[place].hidden = !!hidden;
};

pageDom.setHint = function(place, text, name) {
    var element = pageDom.elements[place];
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
    var region = document.getElementById('verdicts');
    region.textContent = region.textContent === text ? text + '\u00a0' : text;
};

pageDom.closeOrNotify = function(text) {
    window.close();
    document.getElementById('verdicts').textContent = '';
    if (pageDom.dismissNotice)
        pageDom.dismissNotice();
    var notice = document.createElement('div');
    notice.id = 'notice';
    notice.setAttribute('role', 'status');
    notice.textContent = text;
    // Listened for from the window's capture phase: the click on the closing picture that shows
    // the notice has passed it already, the next click, tap or key anywhere removes the notice
    // before it does what it does. So does leaving for the year group view.
    var events = ['click', 'keydown', 'hashchange'];
    function dismiss() {
        notice.remove();
        events.forEach(function(type) { window.removeEventListener(type, dismiss, true); });
        pageDom.dismissNotice = null;
    }
    events.forEach(function(type) { window.addEventListener(type, dismiss, true); });
    pageDom.dismissNotice = dismiss;
    document.getElementById('frame').appendChild(notice);
    // On a phone the closing picture lies far below the title band.
    notice.scrollIntoView({block: 'nearest'});
};

pageDom.keepFitted = function(width, height) {
    function fit() {
        var scale = Math.max(0.5, Math.min(innerWidth / width, innerHeight / height));
        var frame = document.getElementById('frame');
        frame.style.width = scale * width + 'px';
        frame.style.height = scale * height + 'px';
        pageDom.elements[0].style.transform = 'scale(' + scale + ')';
        pageDom.elements[0].style.setProperty('--ring', Math.max(2, 2 / scale) + 'px');
    }
    fit();
    window.addEventListener('resize', fit);
};

pageDom.focusQuietly = function(place) {
    var root = document.documentElement;
    if (matchMedia('(pointer: coarse)').matches) {
        root.setAttribute('data-quiet-focus', '');
        window.addEventListener(
            'keydown', function() { root.removeAttribute('data-quiet-focus'); },
            {capture: true, once: true});
    }
    pageDom.elements[place].focus();
};

// The shell's script keeps the ids of the clicks that come before the program is ready.
pageDom.answerEarlyClicks = function() {
    var early = window.abiturwahlEarlyClicks || [];
    window.abiturwahlReady = true;
    early.splice(0).forEach(function(id) {
        var element = document.getElementById(id);
        if (element)
            element.click();
    });
};
