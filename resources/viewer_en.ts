<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TimelineWidget</name>
    <message numerus="yes">
        <source>%n mood(s)</source>
        <translation>
            <numerusform>%n mood</numerusform>
            <numerusform>%n moods</numerusform>
        </translation>
    </message>
</context>
</TS>
