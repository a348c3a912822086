<?xml version="1.0"?>
<!DOCTYPE TS>
<TS version="2.1" language="de"><extra-lg-title>T</extra-lg-title><context><name>Form1</name><message id="A.Caption"><source>a &amp; b</source><comment>c</comment><translation type="unfinished">x&#13;&#10;y</translation></message><message><source>s</source><comment>B.Hint</comment><translation type="vanished">v</translation></message></context></TS>
