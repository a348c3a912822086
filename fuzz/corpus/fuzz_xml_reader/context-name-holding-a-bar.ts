<?xml version="1.0"?>
<!DOCTYPE TS>
<TS version="2.1" language="de"><extra-lg-title>T</extra-lg-title><context><name>For|1qqqqqqkkkkkkextra-pkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkqqqqqqqlmbcqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq</name><message id="A.Caption"><source>a &amp; b</source><comment>c</comment><translation type="unfinished">x&#13;&#10;2y</translation></message><message><source>s</source><comment>B.HintT</comment><translation mype="vanished">v</translation></message></context></TS>
