#!/usr/bin/env python3
"""The remote's page in headless Firefox on loopback, phone-sized (390 x 844), driven through
Firefox's own WebDriver BiDi over a WebSocket: taps and typing are real input events
(input.performActions). One step at a time as the shell test that runs the program asks: each
step waits for its file in WORK, does its part and writes its answer file. Every wait is
bounded; a failed step writes "FAIL: ..." and ends.

    remote_page_firefox.py ADDRESS WORK BIDI_PORT"""
import asyncio
import json
import os
import sys
import time

import websockets

ADDRESS, WORK, BIDI_PORT = sys.argv[1], sys.argv[2], int(sys.argv[3])


class Failed(Exception):
    pass


def answer(name, text="ok"):
    with open(os.path.join(WORK, name + ".tmp"), "w") as f:
        f.write(text)
    os.rename(os.path.join(WORK, name + ".tmp"), os.path.join(WORK, name))


def plain(remote):
    """A value as BiDi serializes it ({"type": ..., "value": ...}), as Python's own."""
    if remote.get("type") == "array":
        return [plain(item) for item in remote["value"]]
    return remote.get("value")


class Page:
    """One browsing context of a BiDi session."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.context = None

    async def call(self, method, params):
        self.next_id += 1
        own = self.next_id
        await self.socket.send(json.dumps({"id": own, "method": method, "params": params}))
        while True:
            message = json.loads(await asyncio.wait_for(self.socket.recv(), 30))
            if message.get("id") == own:
                if message.get("type") != "success":
                    raise Failed(method + ": " + json.dumps(message)[:300])
                return message["result"]

    async def value(self, expression):
        result = await self.call("script.evaluate", {
            "expression": expression, "target": {"context": self.context},
            "awaitPromise": False})
        if result.get("type") != "success":
            return None  # the page is being replaced
        return plain(result["result"])

    async def wait_until(self, what, expression, seconds=10.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if await self.value(expression) is True:
                return
            await asyncio.sleep(0.02)
        raise Failed("timed out waiting for " + what)

    async def tap(self, selector, k=0, hold_ms=0, pointer="touch"):
        """A tap at the middle of the k-th element the selector finds, as the pointer events of
        a touch (or of a mouse), pressed for hold_ms."""
        rect = await self.value(
            "(() => { const e = document.querySelectorAll(%s)[%d];"
            " if (!e) return null; const r = e.getBoundingClientRect();"
            " return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]; })()"
            % (json.dumps(selector), k))
        if not rect:
            raise Failed("nothing to tap at " + selector)
        await self.call("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": pointer, "parameters": {"pointerType": pointer},
            "actions": [{"type": "pointerMove", "x": rect[0], "y": rect[1]},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pause", "duration": hold_ms},
                        {"type": "pointerUp", "button": 0}]}]})

    async def type(self, text):
        keys = []
        for ch in text:
            keys += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        await self.call("input.performActions", {"context": self.context, "actions": [{
            "type": "key", "id": "keyboard", "actions": keys}]})


def shown(element_id):
    return "(() => { const e = document.getElementById(%s);" \
           " return !!e && e.offsetParent !== null; })()" % json.dumps(element_id)


MOVES = ".team[data-slot='0'] button.move"


def move_shown(k):
    return "(() => { const b = document.querySelectorAll(%s);" \
           " return b.length === 5 && b[%d].offsetParent !== null" \
           " && getComputedStyle(b[%d]).visibility === 'visible'; })()" % (json.dumps(MOVES), k, k)


async def await_step(name):
    end = time.monotonic() + 60
    while not os.path.exists(os.path.join(WORK, name)):
        if time.monotonic() > end:
            raise Failed("the step " + name + " never came")
        await asyncio.sleep(0.05)


async def scenario(page):
    await page.call("session.new", {"capabilities": {}})
    tree = await page.call("browsingContext.getTree", {})
    page.context = tree["contexts"][0]["context"]
    await page.call("browsingContext.setViewport", {
        "context": page.context, "viewport": {"width": 390, "height": 844}})
    await page.call("browsingContext.navigate", {
        "context": page.context, "url": ADDRESS, "wait": "complete"})
    if await page.value("window.innerWidth") != 390:
        raise Failed("the viewport is not phone-sized")
    await page.wait_until("the pairing form", shown("pairing"))
    await page.tap("#pairName")
    await page.type("Телефон учителя")
    await page.tap("#pairButton")
    await page.wait_until("the request to wait",
                          "document.getElementById('pairStatus').textContent.includes('Ждём')")
    answer("asked")

    await await_step("allowed")
    await page.wait_until("the game on the page", shown("game"))
    await page.wait_until("the team's moves", move_shown(2))
    token = await page.value("localStorage.getItem('pelunda.remoteToken')")
    if not token or len(token) != 32:
        raise Failed("the page kept no token")
    # Every move button within the phone's width, large enough for a finger.
    narrow = await page.value(
        "[...document.querySelectorAll(%s)].every(b => { const r = b.getBoundingClientRect();"
        " return r.right <= 390 && r.height >= 40; })" % json.dumps(MOVES))
    if narrow is not True:
        raise Failed("the move buttons do not fit a phone's width as large buttons")
    # "3", pressed while the clock's second goes by and the page is updated (a mouse's press:
    # a touch held that long is a long press, not a tap).
    await page.tap(MOVES, 2, hold_ms=1300, pointer="mouse")
    await page.wait_until("the moves hidden while the team moves", "!" + move_shown(0), 3)
    answer("moved")

    await await_step("console_rested")
    await page.wait_until("the moves back", move_shown(0), 10)
    answer("ready")
    await await_step("console_moved")
    await page.wait_until("the console's move on the page", "!" + move_shown(0), 3)
    answer("followed")


async def main():
    # The browser's WebDriver BiDi comes up a moment after its process.
    end = time.monotonic() + 30
    while True:
        try:
            socket = await websockets.connect("ws://127.0.0.1:%d/session" % BIDI_PORT,
                                              max_size=None)
            break
        except OSError:
            if time.monotonic() > end:
                raise Failed("Firefox's WebDriver BiDi never answered on port %d" % BIDI_PORT)
            await asyncio.sleep(0.2)
    try:
        await scenario(Page(socket))
    finally:
        await socket.close()


try:
    asyncio.run(main())
except Failed as error:
    answer("failed", "FAIL: " + str(error))
    sys.exit(1)
